tessaloran_add_test(tst_reports_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ReportsController.cpp)
tessaloran_add_quick_test(tst_reports_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
tessaloran_add_test(tst_report_document SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ReportDocument.cpp)
