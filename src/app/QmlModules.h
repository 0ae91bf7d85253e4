#pragma once

#include <QtQml/qqmlextensionplugin.h>

// Each layer's QML module is a static plugin, linked in only where it is named; every
// program that loads the interface includes this once.
Q_IMPORT_QML_PLUGIN(TessaloranSettingsPlugin)
Q_IMPORT_QML_PLUGIN(TessaloranI18nPlugin)
Q_IMPORT_QML_PLUGIN(TessaloranUiPlugin)
Q_IMPORT_QML_PLUGIN(TessaloranFeaturesPlugin)
Q_IMPORT_QML_PLUGIN(TessaloranPlugin)
