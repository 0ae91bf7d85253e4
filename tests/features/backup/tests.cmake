tessaloran_add_quick_test(tst_backup_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
tessaloran_add_test(tst_backup_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BackupController.cpp)
tessaloran_add_test(tst_backup_reminder SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BackupReminder.cpp)
tessaloran_add_test(tst_automatic_backup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AutomaticBackup.cpp)
