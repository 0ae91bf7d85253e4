set(APPOINTMENTS_TEST_SUPPORT data/AsyncWait.h data/ClinicFixture.h data/ClinicFixture.cpp features/PageWatch.h)
list(TRANSFORM APPOINTMENTS_TEST_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/../../)

tessaloran_add_test(tst_appointment_reminder
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AppointmentReminder.cpp ${APPOINTMENTS_TEST_SUPPORT})
tessaloran_add_test(tst_appointments_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AppointmentsController.cpp ${APPOINTMENTS_TEST_SUPPORT})
tessaloran_add_test(tst_reminder_links_command SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ReminderLinksCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../app/ProgramRun.h ${CMAKE_CURRENT_LIST_DIR}/../../app/ProgramRun.cpp
  ${APPOINTMENTS_TEST_SUPPORT})
target_include_directories(tst_reminder_links_command PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../app)
target_compile_definitions(tst_reminder_links_command PRIVATE TESSALORAN_EXECUTABLE="$<TARGET_FILE:tessaloran>")
add_dependencies(tst_reminder_links_command tessaloran)
tessaloran_add_quick_test(tst_appointments_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
tessaloran_add_test(tst_appointment_form SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AppointmentForm.cpp
  ${APPOINTMENTS_TEST_SUPPORT})
