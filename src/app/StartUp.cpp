#include "app/StartUp.h"

#include "core/AppError.h"
#include "features/backup/AutomaticBackup.h"
#include "ui/BuildInfo.h"
#include "ui/FontLibrary.h"
#include "i18n/Language.h"
#include "i18n/QtTranslations.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"
#include "ui/common/MessageBars.h"

#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>
#include <QScreen>
#include <QTextStream>
#include <QTranslator>

#include <sqlite3.h>

namespace StartUp {

namespace {

constexpr int kSetAsideNoticeMs = 12000;

// Every embedded size of the icon, so the window system picks a sharp one.
QIcon applicationIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons/hicolor"), {BuildInfo::appId() + QStringLiteral(".png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

void followLanguage() {
    const QString code = AppServices::instance().locale();
    QLocale::setDefault(Language::localeFor(code));
    QtTranslations::follow(code);
}

} // namespace

void prepareServices(std::unique_ptr<PreferenceStore> store) {
    if (sqlite3_initialize() != SQLITE_OK)
        throw AppError(QStringLiteral("The SQLite library could not be initialised."));
    FontLibrary::load();
    AppServices::instance().open(std::move(store));
    // The toolkit's own texts (pickers, text editing, Qt's dialogs) follow the language setting.
    followLanguage();
    QObject::connect(&AppServices::instance(), &AppServices::localeChanged, qApp, &followLanguage);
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
    engine.load(QUrl(QStringLiteral("qrc:/Tessaloran/app/Main.qml")));
    // The first load installs Qt's catalogue of the language the program starts in and
    // never removes it, which kept Qt's dialogs Arabic after a switch to English. Qt's
    // texts follow the language setting through QtTranslations alone.
    qDeleteAll(engine.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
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

QString setAsideSettingsNotice() {
    const QString movedTo = AppServices::instance().setAsideSettingsFile();
    if (movedTo.isEmpty())
        return {};
    return QStringLiteral("The settings file could not be read; it was moved to %1 and the default settings are in use.")
        .arg(QDir::toNativeSeparators(movedTo));
}

QQuickWindow* openMainWindow(QQmlApplicationEngine& engine) {
    prepareServices(std::make_unique<IniPreferenceStore>());
    // The desktop entry's name lets Wayland and task bars match the window to its entry.
    QGuiApplication::setDesktopFileName(BuildInfo::appId());
    QGuiApplication::setWindowIcon(applicationIcon());
    QQuickWindow* window = loadRoot(engine, {});
    applyWindowOptions(window);
    showWindow(window);
    AutomaticBackup::instance().start();
    if (const QString notice = setAsideSettingsNotice(); !notice.isEmpty()) {
        QTextStream(stderr) << notice << Qt::endl;
        // Isolated, so an Arabic line keeps the path in its own order.
        const QString movedTo = QChar(0x2066) + QDir::toNativeSeparators(AppServices::instance().setAsideSettingsFile())
                                + QChar(0x2069);
        // Long enough to be read once the splash has handed over.
        MessageBars::instance().showWarning(
            Language::pickText(
                QStringLiteral("تعذرت قراءة ملف الإعدادات، فنُقل إلى %1 وتُستخدم الإعدادات الافتراضية.").arg(movedTo),
                notice),
            kSetAsideNoticeMs);
    }
    return window;
}

} // namespace StartUp
