list(APPEND CORE_SOURCES
  app/AppError.h
  app/BlockingWait.h
  app/BuildInfo.h app/BuildInfo.cpp
  app/Appearance.h app/Appearance.cpp
  app/Theme.h app/Theme.cpp
  app/FontLibrary.h app/FontLibrary.cpp
  app/StartUp.h app/StartUp.cpp
  app/ShellDriver.h app/ShellDriver.cpp
  app/SelfTest.h app/SelfTest.cpp
  app/ScreenshotCommand.h app/ScreenshotCommand.cpp
  app/CommandLine.h app/CommandLine.cpp
  app/BackupCommand.h app/BackupCommand.cpp
  app/UrlLauncher.h app/UrlLauncher.cpp)
list(APPEND CORE_QML_FILES app/Main.qml)

