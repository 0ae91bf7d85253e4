tessaloran_add_test(tst_pdf_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PdfFile.cpp)
