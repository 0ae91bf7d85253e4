list(APPEND CORE_SOURCES
  app/BuildInfo.h app/BuildInfo.cpp
  app/StartUp.h app/StartUp.cpp
  app/ShellDriver.h app/ShellDriver.cpp
  app/SelfTest.h app/SelfTest.cpp
  app/UsageError.h
  app/CommandOption.h
  app/CommandTable.h app/CommandTable.cpp
  app/CommandLine.h app/CommandLine.cpp
  app/ScreenshotCommand.h app/ScreenshotCommand.cpp
  app/BackupCommand.h app/BackupCommand.cpp
  app/ReportCommand.h app/ReportCommand.cpp
  app/ReminderLinksCommand.h app/ReminderLinksCommand.cpp
  app/PrescriptionExportCommand.h app/PrescriptionExportCommand.cpp)
list(APPEND CORE_QML_FILES app/Main.qml)
