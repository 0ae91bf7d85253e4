tessaloran_add_test(tst_dashboard_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DashboardController.cpp)
tessaloran_add_quick_test(tst_dashboard_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
