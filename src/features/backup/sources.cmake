list(APPEND LAYER_SOURCES
  features/backup/BackupState.h
  features/backup/BackupController.h features/backup/BackupController.cpp
  features/backup/BackupReminder.h features/backup/BackupReminder.cpp)
list(APPEND LAYER_QML_FILES
  features/backup/BackupScreen.qml
  features/backup/BackupActionCard.qml)
