list(APPEND LAYER_SOURCES
  i18n/Language.h i18n/Language.cpp
  i18n/DateFormatter.h i18n/DateFormatter.cpp
  i18n/QtTranslations.h i18n/QtTranslations.cpp)
list(APPEND LAYER_QML_SINGLETONS i18n/I18n.qml)
