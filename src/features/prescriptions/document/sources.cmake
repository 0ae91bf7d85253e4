# The printed prescription: its labels, layout and printing.
list(APPEND LAYER_SOURCES
  features/prescriptions/document/PrescriptionLabels.h features/prescriptions/document/PrescriptionLabels.cpp
  features/prescriptions/document/PrescriptionStyle.h
  features/prescriptions/document/DocumentImage.h features/prescriptions/document/DocumentImage.cpp
  features/prescriptions/document/MedicationTable.h features/prescriptions/document/MedicationTable.cpp
  features/prescriptions/document/PrescriptionDocument.h features/prescriptions/document/PrescriptionDocument.cpp
  features/prescriptions/document/PrescriptionPdfService.h features/prescriptions/document/PrescriptionPdfService.cpp)
# The Print button of the prescription card.
list(APPEND LAYER_SOURCES
  features/prescriptions/document/PrescriptionPrintAction.h features/prescriptions/document/PrescriptionPrintAction.cpp)
