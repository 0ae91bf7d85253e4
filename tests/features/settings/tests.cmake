tessaloran_add_quick_test(tst_settings_quick DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/qml)
tessaloran_add_test(tst_settings_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SettingsController.cpp)
tessaloran_add_test(tst_file_picker SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_FilePicker.cpp)
tessaloran_add_test(tst_chosen_image SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ChosenImage.cpp)
