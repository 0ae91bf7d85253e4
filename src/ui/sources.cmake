# The theme: palette by brightness, appearance and the embedded fonts.
list(APPEND CORE_SOURCES
  ui/Theme.h ui/Theme.cpp
  ui/Appearance.h ui/Appearance.cpp
  ui/FontLibrary.h ui/FontLibrary.cpp)
