list(APPEND CORE_SOURCES
  features/backup/BackupState.h
  features/backup/BackupController.h features/backup/BackupController.cpp
  features/backup/BackupReminder.h features/backup/BackupReminder.cpp)
list(APPEND CORE_QML_FILES
  features/backup/BackupScreen.qml
  features/backup/BackupActionCard.qml)
