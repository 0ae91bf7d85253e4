list(APPEND LAYER_SOURCES
  features/patients/PatientEditor.h features/patients/PatientEditor.cpp
  features/patients/PatientEntry.h features/patients/PatientEntry.cpp
  features/patients/PatientListModel.h features/patients/PatientListModel.cpp
  features/patients/PatientsController.h features/patients/PatientsController.cpp
  features/patients/PatientForm.h features/patients/PatientForm.cpp
  features/patients/PatientHistoryList.h
  features/patients/PatientChart.h features/patients/PatientChart.cpp)
list(APPEND LAYER_QML_FILES
  features/patients/PatientsScreen.qml
  features/patients/PatientRow.qml
  features/patients/PatientIconButton.qml
  features/patients/PatientFormDialog.qml
  features/patients/PatientSectionTitle.qml
  features/patients/PatientDetailsDialog.qml
  features/patients/PatientDetailsSection.qml
  features/patients/PatientHistory.qml
  features/patients/PatientHistoryTab.qml
  features/patients/PatientAppointmentRow.qml
  features/patients/PatientPrescriptionRow.qml)
