list(APPEND LAYER_SOURCES
  settings/PreferenceStore.h
  settings/IniPreferenceStore.h settings/IniPreferenceStore.cpp
  settings/MemoryPreferenceStore.h settings/MemoryPreferenceStore.cpp
  settings/AppServices.h settings/AppServices.cpp)
