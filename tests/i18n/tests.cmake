tessaloran_add_test(tst_language SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_Language.cpp)
tessaloran_add_quick_test(tst_i18n_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
