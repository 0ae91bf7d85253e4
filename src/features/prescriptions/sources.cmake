list(APPEND LAYER_SOURCES
  features/prescriptions/Medicine.h features/prescriptions/Medicine.cpp
  features/prescriptions/MedicineCatalog.h features/prescriptions/MedicineCatalog.cpp
  features/prescriptions/AllergyCheck.h features/prescriptions/AllergyCheck.cpp
  features/prescriptions/PrescriptionEditor.h features/prescriptions/PrescriptionEditor.cpp
  features/prescriptions/PrescriptionEntry.h features/prescriptions/PrescriptionEntry.cpp
  features/prescriptions/PrescriptionListModel.h features/prescriptions/PrescriptionListModel.cpp
  features/prescriptions/PrescriptionsController.h features/prescriptions/PrescriptionsController.cpp
  features/prescriptions/MedicationPresets.h features/prescriptions/MedicationPresets.cpp
  features/prescriptions/MedicationRow.h features/prescriptions/MedicationRow.cpp
  features/prescriptions/MedicationRowModel.h features/prescriptions/MedicationRowModel.cpp
  features/prescriptions/MedicineSuggestionModel.h features/prescriptions/MedicineSuggestionModel.cpp
  features/prescriptions/PrescriptionForm.h features/prescriptions/PrescriptionForm.cpp)
list(APPEND LAYER_QML_FILES
  features/prescriptions/PrescriptionsScreen.qml
  features/prescriptions/PrescriptionCard.qml
  features/prescriptions/PrescriptionPrintButton.qml
  features/prescriptions/PrescriptionFormDialog.qml
  features/prescriptions/MedicationRowEditor.qml
  features/prescriptions/MedicineNameField.qml
  features/prescriptions/SuggestedField.qml
  features/prescriptions/PresetField.qml)
