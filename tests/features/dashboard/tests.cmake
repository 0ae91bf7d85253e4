set(DASHBOARD_TEST_SUPPORT data/AsyncWait.h data/ClinicFixture.h data/ClinicFixture.cpp features/PageWatch.h)
list(TRANSFORM DASHBOARD_TEST_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/../../)

tessaloran_add_test(tst_dashboard_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DashboardController.cpp ${DASHBOARD_TEST_SUPPORT})
tessaloran_add_quick_test(tst_dashboard_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
