list(APPEND CORE_SOURCES shell/Pages.h shell/Pages.cpp)
list(APPEND CORE_QML_FILES
  shell/MainShell.qml
  shell/Sidebar.qml
  shell/SidebarEntry.qml
  shell/SidebarSectionLabel.qml)
