list(APPEND CORE_SOURCES
  features/appointments/AppointmentReminder.h features/appointments/AppointmentReminder.cpp)
