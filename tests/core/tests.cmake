tessaloran_add_test(tst_state_holder SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_StateHolder.cpp)
