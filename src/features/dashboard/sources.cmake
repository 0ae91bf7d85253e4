list(APPEND LAYER_SOURCES
  features/dashboard/TodayAppointmentEntry.h features/dashboard/TodayAppointmentEntry.cpp
  features/dashboard/DashboardController.h features/dashboard/DashboardController.cpp)
list(APPEND LAYER_QML_FILES
  features/dashboard/DashboardScreen.qml
  features/dashboard/StatCard.qml
  features/dashboard/QuickActionButton.qml
  features/dashboard/DashboardAppointmentRow.qml
  features/dashboard/DashboardPatientRow.qml)
