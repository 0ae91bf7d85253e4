tessaloran_add_quick_test(tst_shell_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
