tessaloran_add_test(tst_patients_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PatientsController.cpp)
tessaloran_add_test(tst_patient_form SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PatientForm.cpp)
tessaloran_add_test(tst_patient_entry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PatientEntry.cpp)
tessaloran_add_quick_test(tst_patients_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
