tessaloran_add_test(tst_prescription_document SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionDocument.cpp)
tessaloran_add_test(tst_prescription_export_command
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionExportCommand.cpp)

# The card's Print button, printing through the recording double.
tessaloran_add_quick_test(tst_prescription_print_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintDouble.h ${CMAKE_CURRENT_LIST_DIR}/PrintDouble.cpp)
