#include "quick/QuickTestSetup.h"

#include "app/FontLibrary.h"
#include "app/StartUp.h"
#include "quick/TestSupport.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QQuickStyle>

void QuickTestSetup::applicationAvailable() {
    qputenv("TESSALORAN_DOCUMENTS_DIR", m_documents.path().toUtf8());
    FontLibrary::load();
    AppServices::instance().open(std::make_unique<MemoryPreferenceStore>());
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine) {
    StartUp::addModuleImportPath(*engine);
    qmlRegisterSingletonInstance("TestSupport", 1, 0, "TestSupport", new TestSupport(engine));
}
