find_package(Qt6 REQUIRED COMPONENTS Pdf)
set(DOCUMENT_TEST_SUPPORT PdfReadBack.h PdfReadBack.cpp RecordingPrintService.h RecordingPrintService.cpp)
list(TRANSFORM DOCUMENT_TEST_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

tessaloran_add_test(tst_prescription_document
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionDocument.cpp ${DOCUMENT_TEST_SUPPORT})
target_link_libraries(tst_prescription_document PRIVATE Qt6::Pdf)
target_include_directories(tst_prescription_document PRIVATE ${CMAKE_CURRENT_LIST_DIR})
