list(APPEND LAYER_SOURCES
  features/appointments/AppointmentReminder.h features/appointments/AppointmentReminder.cpp
  features/appointments/AppointmentEntry.h features/appointments/AppointmentEntry.cpp
  features/appointments/AppointmentEditor.h features/appointments/AppointmentEditor.cpp
  features/appointments/AppointmentListModel.h features/appointments/AppointmentListModel.cpp
  features/appointments/AppointmentsController.h features/appointments/AppointmentsController.cpp
  features/appointments/AppointmentForm.h features/appointments/AppointmentForm.cpp)
list(APPEND LAYER_QML_FILES
  features/appointments/AppointmentsScreen.qml
  features/appointments/AppointmentCard.qml
  features/appointments/AppointmentMenuEntry.qml
  features/appointments/AppointmentMenuDivider.qml
  features/appointments/AppointmentDayStep.qml
  features/appointments/AppointmentNotesToolTip.qml
  features/appointments/AppointmentFormDialog.qml)
