# The printed prescription: layout, fonts and the print service.
list(APPEND LAYER_SOURCES
  features/prescriptions/document/PrescriptionLabels.h features/prescriptions/document/PrescriptionLabels.cpp
  features/prescriptions/document/PrescriptionFonts.h features/prescriptions/document/PrescriptionFonts.cpp
  features/prescriptions/document/PrescriptionStyle.h
  features/prescriptions/document/DocumentImage.h features/prescriptions/document/DocumentImage.cpp
  features/prescriptions/document/DocumentText.h features/prescriptions/document/DocumentText.cpp
  features/prescriptions/document/PageFlow.h features/prescriptions/document/PageFlow.cpp
  features/prescriptions/document/ColumnRow.h features/prescriptions/document/ColumnRow.cpp
  features/prescriptions/document/MedicationTable.h features/prescriptions/document/MedicationTable.cpp
  features/prescriptions/document/PrescriptionDocument.h features/prescriptions/document/PrescriptionDocument.cpp)
list(APPEND LAYER_SOURCES
  features/prescriptions/document/PrintService.h
  features/prescriptions/document/PdfFile.h features/prescriptions/document/PdfFile.cpp
  features/prescriptions/document/SystemPrintService.h features/prescriptions/document/SystemPrintService.cpp
  features/prescriptions/document/PrescriptionPdfService.h features/prescriptions/document/PrescriptionPdfService.cpp)
# The Print button of the prescription card.
list(APPEND LAYER_SOURCES
  features/prescriptions/document/PrescriptionPrintAction.h features/prescriptions/document/PrescriptionPrintAction.cpp)
