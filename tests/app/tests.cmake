tessaloran_add_test(tst_start_up SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_StartUp.cpp)
tessaloran_add_test(tst_command_line SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramRun.h ${CMAKE_CURRENT_LIST_DIR}/ProgramRun.cpp)
target_compile_definitions(tst_command_line PRIVATE TESSALORAN_EXECUTABLE="$<TARGET_FILE:tessaloran>")
add_dependencies(tst_command_line tessaloran)
