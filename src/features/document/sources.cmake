# What the printed documents share: fonts, text layout, pages, tables, the PDF file
# and the print service.
list(APPEND LAYER_SOURCES
  features/document/DocumentStyle.h
  features/document/DocumentFonts.h features/document/DocumentFonts.cpp
  features/document/DocumentText.h features/document/DocumentText.cpp
  features/document/PageFlow.h features/document/PageFlow.cpp
  features/document/ColumnRow.h features/document/ColumnRow.cpp
  features/document/DocumentColumn.h features/document/DocumentColumn.cpp
  features/document/DocumentTable.h features/document/DocumentTable.cpp
  features/document/PagedDocument.h features/document/PagedDocument.cpp
  features/document/PrintService.h
  features/document/PdfFile.h features/document/PdfFile.cpp
  features/document/PrintFailure.h features/document/PrintFailure.cpp
  features/document/SystemPrintService.h features/document/SystemPrintService.cpp)
