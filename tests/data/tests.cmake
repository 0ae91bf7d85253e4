set(DATA_TEST_SUPPORT data/AsyncWait.h data/ClinicFixture.h data/ClinicFixture.cpp)
list(TRANSFORM DATA_TEST_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/../)

tessaloran_add_test(tst_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_records.cpp ${DATA_TEST_SUPPORT})
tessaloran_add_test(tst_json_text_writer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_json_text_writer.cpp)
tessaloran_add_test(tst_database SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_database.cpp ${DATA_TEST_SUPPORT})
tessaloran_add_test(tst_repositories SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_repositories.cpp ${DATA_TEST_SUPPORT})
