# The day's schedule on paper and the book's "Print day".
list(APPEND LAYER_SOURCES
  features/appointments/schedule/ScheduleLabels.h features/appointments/schedule/ScheduleLabels.cpp
  features/appointments/schedule/ScheduleDocument.h features/appointments/schedule/ScheduleDocument.cpp
  features/appointments/schedule/SchedulePdfService.h features/appointments/schedule/SchedulePdfService.cpp
  features/appointments/schedule/SchedulePrintAction.h features/appointments/schedule/SchedulePrintAction.cpp)
list(APPEND LAYER_QML_FILES features/appointments/schedule/PrintDayButton.qml)
