list(APPEND CORE_SOURCES
  app/BuildInfo.h app/BuildInfo.cpp
  app/StartUp.h app/StartUp.cpp
  app/ShellDriver.h app/ShellDriver.cpp
  app/SelfTest.h app/SelfTest.cpp
  app/ScreenshotCommand.h app/ScreenshotCommand.cpp
  app/CommandLine.h app/CommandLine.cpp
  app/BackupCommand.h app/BackupCommand.cpp
  app/ReportCommand.h app/ReportCommand.cpp
  app/PrescriptionExportCommand.h app/PrescriptionExportCommand.cpp)
list(APPEND CORE_QML_FILES app/Main.qml)

list(APPEND CORE_SOURCES app/ReminderLinksCommand.h app/ReminderLinksCommand.cpp)
list(APPEND CORE_SOURCES app/SingleOptionCommand.h app/SingleOptionCommand.cpp)
