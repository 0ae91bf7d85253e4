tessaloran_add_test(tst_allergy_check SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AllergyCheck.cpp)
tessaloran_add_test(tst_medicine_catalog SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MedicineCatalog.cpp)
tessaloran_add_test(tst_prescriptions_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionsController.cpp)
tessaloran_add_test(tst_prescription_form
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionForm.cpp)
tessaloran_add_test(tst_prescription_entry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionEntry.cpp)
tessaloran_add_quick_test(tst_prescriptions_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
