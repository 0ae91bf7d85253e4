list(APPEND CORE_SOURCES
  features/settings/SettingsController.h features/settings/SettingsController.cpp
  features/settings/ChosenImage.h features/settings/ChosenImage.cpp)
list(APPEND CORE_QML_FILES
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

# The file-picker seam is shared by the settings and backup pages.
list(APPEND CORE_SOURCES ui/common/FilePickerScript.h ui/common/FilePickerScript.cpp
  ui/common/FilePicker.h ui/common/FilePicker.cpp
  ui/common/LeftToRightTextStyle.h ui/common/LeftToRightTextStyle.cpp)
