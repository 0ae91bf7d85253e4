list(APPEND LAYER_SOURCES
  app/StartUp.h app/StartUp.cpp
  app/ShellDriver.h app/ShellDriver.cpp
  app/SelfTest.h app/SelfTest.cpp
  app/QmlModules.h
  app/UsageError.h
  app/CommandOption.h
  app/CommandTable.h app/CommandTable.cpp
  app/CommandLine.h app/CommandLine.cpp
  app/ScreenshotCommand.h app/ScreenshotCommand.cpp
  app/BackupCommand.h app/BackupCommand.cpp
  app/ReportPeriod.h app/ReportPeriod.cpp
  app/ReportCommand.h app/ReportCommand.cpp
  app/ReportExportCommand.h app/ReportExportCommand.cpp
  app/ReminderLinksCommand.h app/ReminderLinksCommand.cpp
  app/PdfExport.h app/PdfExport.cpp
  app/PrescriptionExportCommand.h app/PrescriptionExportCommand.cpp
  app/ScheduleExportCommand.h app/ScheduleExportCommand.cpp)
list(APPEND LAYER_QML_FILES app/Main.qml)
