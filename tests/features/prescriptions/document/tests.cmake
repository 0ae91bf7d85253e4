find_package(Qt6 REQUIRED COMPONENTS Pdf)
set(DOCUMENT_TEST_SUPPORT PdfReadBack.h PdfReadBack.cpp RecordingPrintService.h RecordingPrintService.cpp)
list(TRANSFORM DOCUMENT_TEST_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

tessaloran_add_test(tst_prescription_document
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionDocument.cpp ${DOCUMENT_TEST_SUPPORT})
target_link_libraries(tst_prescription_document PRIVATE Qt6::Pdf)
target_include_directories(tst_prescription_document PRIVATE ${CMAKE_CURRENT_LIST_DIR})

tessaloran_add_test(tst_pdf_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PdfFile.cpp)

tessaloran_add_test(tst_prescription_export_command
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PrescriptionExportCommand.cpp ${CMAKE_CURRENT_LIST_DIR}/PdfReadBack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PdfReadBack.h ${CMAKE_CURRENT_LIST_DIR}/../../../app/ProgramRun.h
  ${CMAKE_CURRENT_LIST_DIR}/../../../app/ProgramRun.cpp ${CMAKE_CURRENT_LIST_DIR}/../../../data/AsyncWait.h)
target_link_libraries(tst_prescription_export_command PRIVATE Qt6::Pdf)
target_include_directories(tst_prescription_export_command PRIVATE ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_LIST_DIR}/../../..)
target_compile_definitions(tst_prescription_export_command PRIVATE TESSALORAN_EXECUTABLE="$<TARGET_FILE:tessaloran>")
add_dependencies(tst_prescription_export_command tessaloran)

# The card's Print button, printing through the recording double.
tessaloran_add_quick_test(tst_prescription_print_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintDouble.h ${CMAKE_CURRENT_LIST_DIR}/PrintDouble.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingPrintService.h ${CMAKE_CURRENT_LIST_DIR}/RecordingPrintService.cpp)
target_include_directories(tst_prescription_print_quick PRIVATE ${CMAKE_CURRENT_LIST_DIR})
