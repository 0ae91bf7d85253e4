tessaloran_add_test(tst_start_up SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_StartUp.cpp)
tessaloran_add_test(tst_command_line SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandLine.cpp)
