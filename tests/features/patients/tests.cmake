set(PATIENTS_TEST_SUPPORT data/AsyncWait.h data/ClinicFixture.h data/ClinicFixture.cpp features/PageWatch.h)
list(TRANSFORM PATIENTS_TEST_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/../../)

tessaloran_add_test(tst_patients_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PatientsController.cpp ${PATIENTS_TEST_SUPPORT})
tessaloran_add_test(tst_patient_form SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PatientForm.cpp ${PATIENTS_TEST_SUPPORT})
tessaloran_add_test(tst_patient_entry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PatientEntry.cpp)
tessaloran_add_quick_test(tst_patients_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
