# The theme: palette by brightness, appearance and the embedded fonts.
list(APPEND LAYER_SOURCES
  ui/Theme.h ui/Theme.cpp
  ui/Appearance.h ui/Appearance.cpp
  ui/FontLibrary.h ui/FontLibrary.cpp)
# What the pages show of the build: version, support links, the application icon.
list(APPEND LAYER_SOURCES ui/BuildInfo.h ui/BuildInfo.cpp)
