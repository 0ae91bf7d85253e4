list(APPEND CORE_QML_FILES shell/MainShell.qml shell/PlaceholderPage.qml)
