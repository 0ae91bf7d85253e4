list(APPEND LAYER_SOURCES
  features/backup/BackupState.h
  features/backup/BackupController.h features/backup/BackupController.cpp
  features/backup/BackupReminder.h features/backup/BackupReminder.cpp
  features/backup/RestorePointText.h features/backup/RestorePointText.cpp
  features/backup/BackupNotes.h features/backup/BackupNotes.cpp
  features/backup/AutomaticBackup.h features/backup/AutomaticBackup.cpp
  features/backup/BackupListModel.h features/backup/BackupListModel.cpp)
list(APPEND LAYER_QML_FILES
  features/backup/BackupScreen.qml
  features/backup/BackupActionCard.qml
  features/backup/AutomaticBackupCard.qml
  features/backup/BackupListRow.qml)
