set(APPOINTMENTS_TEST_SUPPORT data/AsyncWait.h data/ClinicFixture.h data/ClinicFixture.cpp)
list(TRANSFORM APPOINTMENTS_TEST_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/../../)

tessaloran_add_test(tst_appointment_reminder
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AppointmentReminder.cpp ${APPOINTMENTS_TEST_SUPPORT})
tessaloran_add_test(tst_appointments_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AppointmentsController.cpp ${APPOINTMENTS_TEST_SUPPORT})
