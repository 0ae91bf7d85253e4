list(APPEND LAYER_SOURCES shell/Pages.h shell/Pages.cpp)
list(APPEND LAYER_QML_FILES
  shell/MainShell.qml
  shell/Sidebar.qml
  shell/SidebarEntry.qml
  shell/SidebarSectionLabel.qml)
