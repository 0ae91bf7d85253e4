list(APPEND CORE_SOURCES
  features/appointments/AppointmentReminder.h features/appointments/AppointmentReminder.cpp
  features/appointments/AppointmentsState.h features/appointments/AppointmentsState.cpp
  features/appointments/AppointmentListModel.h features/appointments/AppointmentListModel.cpp
  features/appointments/AppointmentsController.h features/appointments/AppointmentsController.cpp)
