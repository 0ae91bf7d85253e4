#include "app/StartUp.h"

#include "app/AppError.h"
#include "app/BuildInfo.h"
#include "app/FontLibrary.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QScreen>

#include <sqlite3.h>

namespace StartUp {

namespace {

void followLanguage() {
    QLocale::setDefault(Language::localeFor(AppServices::instance().locale()));
}

} // namespace

void prepareServices(std::unique_ptr<PreferenceStore> store) {
    if (sqlite3_initialize() != SQLITE_OK)
        throw AppError(QStringLiteral("The SQLite library could not be initialised."));
    FontLibrary::load();
    AppServices::instance().open(std::move(store));
    // The toolkit's own texts (pickers, text editing) follow the language setting.
    followLanguage();
    QObject::connect(&AppServices::instance(), &AppServices::changed, qApp, &followLanguage);
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void addModuleImportPath(QQmlEngine& engine) {
    // Qt 6.4 does not look for modules embedded at qrc:/<URI> by itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

QQuickWindow* loadRoot(QQmlApplicationEngine& engine, const RootOptions& options) {
    addModuleImportPath(engine);
    engine.setInitialProperties({
        {QStringLiteral("skipSplash"), options.skipSplash},
        {QStringLiteral("initialPage"), options.initialPage},
    });
    engine.load(QUrl(QStringLiteral("qrc:/Tessaloran/Main.qml")));
    const auto roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    if (!window)
        throw AppError(QStringLiteral("The main window could not be created."));
    return window;
}

void applyWindowOptions(QQuickWindow* window) {
    window->setWindowState(Qt::WindowNoState);
    window->setFlags(Qt::Window);
    const QSize size(1280, 800);
    window->resize(size);
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        window->setScreen(screen);
        const QRect area = screen->availableGeometry();
        window->setPosition(area.x() + (area.width() - size.width()) / 2,
                            area.y() + (area.height() - size.height()) / 2);
    }
    window->setTitle(BuildInfo::windowTitle());
}

void showWindow(QQuickWindow* window) {
    window->show();
    window->requestActivate();
    window->showMaximized();
}

QQuickWindow* openMainWindow(QQmlApplicationEngine& engine) {
    prepareServices(std::make_unique<IniPreferenceStore>());
    QQuickWindow* window = loadRoot(engine, {});
    applyWindowOptions(window);
    showWindow(window);
    return window;
}

} // namespace StartUp
