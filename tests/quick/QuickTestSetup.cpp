/*
 * Prepares the QML tests in two steps: fonts, settings and style once the application exists, then
 * the import path and the TestSupport singleton for an engine.
 */
#include "quick/QuickTestSetup.h"

#include "ui/FontLibrary.h"
#include "app/StartUp.h"
#include "quick/TestSupport.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QQuickStyle>

void QuickTestSetup::applicationAvailable() {
    // A Documents folder that does not exist yet, as on a new account.
    qputenv("TESSALORAN_DOCUMENTS_DIR", m_home.filePath(QStringLiteral("Documents")).toUtf8());
    FontLibrary::load();
    AppServices::instance().open(std::make_unique<MemoryPreferenceStore>());
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine) {
    StartUp::addModuleImportPath(*engine);
    // The engine is the parent, so it deletes the helper with itself.
    qmlRegisterSingletonInstance("TestSupport", 1, 0, "TestSupport", new TestSupport(engine));
}
