/*
 * Starts the QML test program, with QuickTestSetup preparing its services.
 */
#include "app/QmlModules.h"
#include "quick/QuickTestSetup.h"

#include <QtQuickTest/quicktest.h>

QUICK_TEST_MAIN_WITH_SETUP(tessaloran_quick, QuickTestSetup)
