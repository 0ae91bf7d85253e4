#include "quick/QuickTestSetup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(TessaloranPlugin)

QUICK_TEST_MAIN_WITH_SETUP(tessaloran_quick, QuickTestSetup)
