tessaloran_add_quick_test(tst_i18n_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
