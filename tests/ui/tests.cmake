tessaloran_add_test(tst_theme SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_Theme.cpp)
tessaloran_add_test(tst_calendar_month_model SOURCES ${CMAKE_CURRENT_LIST_DIR}/common/tst_CalendarMonthModel.cpp)
