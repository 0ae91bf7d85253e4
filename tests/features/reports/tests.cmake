set(REPORTS_TEST_SUPPORT data/AsyncWait.h data/ClinicFixture.h data/ClinicFixture.cpp features/PageWatch.h data/ReportSample.h
  data/ReportSample.cpp)
list(TRANSFORM REPORTS_TEST_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/../../)

tessaloran_add_test(tst_reports_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ReportsController.cpp ${REPORTS_TEST_SUPPORT})
tessaloran_add_quick_test(tst_reports_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
