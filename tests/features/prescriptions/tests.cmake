set(PRESCRIPTIONS_TEST_SUPPORT data/AsyncWait.h data/ClinicFixture.h data/ClinicFixture.cpp features/PageWatch.h)
list(TRANSFORM PRESCRIPTIONS_TEST_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/../../)

tessaloran_add_test(tst_medicine_catalog SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MedicineCatalog.cpp)
tessaloran_add_test(tst_prescriptions_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionsController.cpp ${PRESCRIPTIONS_TEST_SUPPORT})
tessaloran_add_test(tst_prescription_form
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionForm.cpp ${PRESCRIPTIONS_TEST_SUPPORT})
tessaloran_add_test(tst_prescription_entry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionEntry.cpp)
tessaloran_add_quick_test(tst_prescriptions_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
