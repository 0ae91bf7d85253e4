list(APPEND LAYER_SOURCES
  ui/common/MessageBars.h ui/common/MessageBars.cpp
  ui/common/CenteredFlow.h ui/common/CenteredFlow.cpp
  ui/common/UrlLauncher.h ui/common/UrlLauncher.cpp
  ui/common/RecordListModelBase.h ui/common/RecordListModel.h
  ui/common/LoadingController.h ui/common/LoadingController.cpp
  ui/common/ListController.h ui/common/RecordList.h
  ui/common/EditorWrite.h ui/common/EditorWrite.cpp)
list(APPEND LAYER_QML_FILES
  ui/common/Icon.qml
  ui/common/PlainLabel.qml
  ui/common/PageTitle.qml
  ui/common/GradientBox.qml
  ui/common/SoftShadow.qml
  ui/common/EmblemTile.qml
  ui/common/Spinner.qml
  ui/common/ActionButton.qml
  ui/common/EmptyStatePanel.qml
  ui/common/LoadErrorPanel.qml
  ui/common/SectionCard.qml
  ui/common/EntranceEffect.qml
  ui/common/ListStartOnNewList.qml
  ui/common/CountLine.qml
  ui/common/ListPageFrame.qml
  ui/common/ScreenPage.qml
  ui/common/MessageBarHost.qml
  ui/common/ModalDialog.qml
  ui/common/ConfirmDialog.qml
  ui/common/FormDialog.qml
  ui/common/FormNotice.qml
  ui/common/LengthLimitHint.qml
  ui/common/FormField.qml
  ui/common/FormChoice.qml
  ui/common/FocusRing.qml)
# The keyboard conventions of the forms.
list(APPEND LAYER_SOURCES ui/common/FormKeys.h ui/common/FormKeys.cpp)
# What lists, cards and details draw of a record's texts.
list(APPEND LAYER_SOURCES ui/common/ShownText.h ui/common/ShownText.cpp)
# The save that a record form waits for.
list(APPEND LAYER_SOURCES ui/common/SavingForm.h ui/common/SavingForm.cpp)
# The calendar date picker.
list(APPEND LAYER_SOURCES ui/common/CalendarMonthModel.h ui/common/CalendarMonthModel.cpp
  ui/common/PopupWheel.h ui/common/PopupWheel.cpp)
list(APPEND LAYER_QML_FILES ui/common/DatePickerDialog.qml ui/common/DatePickerArrow.qml ui/common/DatePickerDay.qml
  ui/common/DatePickerChoice.qml)
# The date field of the forms: typed, or picked from the calendar.
list(APPEND LAYER_SOURCES ui/common/TypedDate.h ui/common/TypedDate.cpp)
list(APPEND LAYER_QML_FILES ui/common/DateField.qml)
# The suggestion list of the searchable fields.
list(APPEND LAYER_QML_FILES ui/common/SuggestionPopup.qml)
# The searchable patient field of the forms.
list(APPEND LAYER_SOURCES ui/common/PatientSuggestions.h ui/common/PatientSuggestions.cpp)
list(APPEND LAYER_QML_FILES ui/common/PatientField.qml)
# The time picker (Qt 6.4 has none) and the time field of the forms.
list(APPEND LAYER_SOURCES ui/common/TimePickerModel.h ui/common/TimePickerModel.cpp)
list(APPEND LAYER_QML_FILES ui/common/TimePickerDialog.qml ui/common/TimePickerColumn.qml ui/common/TimeField.qml)
# The file-picker seam is used by the settings and backup pages.
list(APPEND LAYER_SOURCES ui/common/FilePickerScript.h ui/common/FilePickerScript.cpp
  ui/common/FilePicker.h ui/common/FilePicker.cpp
  ui/common/LeftToRightTextStyle.h ui/common/LeftToRightTextStyle.cpp)
