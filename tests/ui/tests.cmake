tessaloran_add_test(tst_theme SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_Theme.cpp)
tessaloran_add_test(tst_calendar_month_model SOURCES ${CMAKE_CURRENT_LIST_DIR}/common/tst_CalendarMonthModel.cpp)
tessaloran_add_test(tst_typed_date SOURCES ${CMAKE_CURRENT_LIST_DIR}/common/tst_TypedDate.cpp)
tessaloran_add_quick_test(tst_date_field_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/common/qml)
tessaloran_add_test(tst_patient_suggestions SOURCES ${CMAKE_CURRENT_LIST_DIR}/common/tst_PatientSuggestions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../data/AsyncWait.h ${CMAKE_CURRENT_LIST_DIR}/../data/ClinicFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/../data/ClinicFixture.cpp)
tessaloran_add_test(tst_time_picker_model SOURCES ${CMAKE_CURRENT_LIST_DIR}/common/tst_TimePickerModel.cpp)
tessaloran_add_test(tst_plain_text_sources SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PlainTextSources.cpp)
target_compile_definitions(tst_plain_text_sources PRIVATE TESSALORAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
tessaloran_add_test(tst_shown_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/common/tst_ShownText.cpp)
