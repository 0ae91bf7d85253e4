list(APPEND LAYER_SOURCES
  features/settings/SettingsController.h features/settings/SettingsController.cpp
  features/settings/ChosenImage.h features/settings/ChosenImage.cpp)
list(APPEND LAYER_QML_FILES
  features/settings/SettingsScreen.qml
  features/settings/ImagePreview.qml
  features/settings/SettingsSection.qml
  features/settings/InfoRow.qml
  features/settings/ContactLinkRow.qml
  features/settings/SegmentedChoice.qml
  features/settings/EditButton.qml
  features/settings/DetailsFormDialog.qml
  features/settings/ClinicDetailsDialog.qml
  features/settings/DoctorDetailsDialog.qml)

