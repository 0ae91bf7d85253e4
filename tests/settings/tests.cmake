tessaloran_add_test(tst_app_services SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_AppServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingPreferenceStore.h ${CMAKE_CURRENT_LIST_DIR}/RecordingPreferenceStore.cpp)
tessaloran_add_test(tst_ini_preference_store SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_IniPreferenceStore.cpp)
