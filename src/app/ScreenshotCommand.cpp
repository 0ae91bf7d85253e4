/*
 * Saves a picture of one page of the real window as a PNG. request() checks the arguments, and
 * run() prepares the services on an in-memory copy of the settings, loads the window and starts
 * capture(). That coroutine then works inside the application's event loop: it waits for the page,
 * lets it settle, grabs the window and ends the loop with the exit code that run() returns.
 */
#include "app/ScreenshotCommand.h"

#include "app/ShellDriver.h"
#include "app/StartUp.h"
#include "app/UsageError.h"
#include "settings/IniPreferenceStore.h"
#include "settings/MemoryPreferenceStore.h"

#include <QCoroTimer>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QTextStream>
#include <QTimer>

namespace ScreenshotCommand {

namespace {

// Longer than the slowest entrance animation of any page (staggered rows included).
constexpr int kSettleMs = 2500;
constexpr int kLoadTimeoutMs = 30000;

QCoro::Task<> capture(QQuickWindow* window, const Request& request, QApplication& app) {
    ShellDriver driver(window);
    QTextStream err(stderr);
    // A page that could not read its records is still drawn, with its error panel,
    // so the picture shows what the user sees; the command still fails.
    const bool ready = co_await driver.waitForPageReady(kLoadTimeoutMs);
    const QString loadError = driver.pageLoadError();
    // Only a timeout without a load error ends here with no picture; a page that reported an error
    // goes on to be drawn.
    if (!ready && loadError.isEmpty()) {
        err << "The page did not finish loading within " << kLoadTimeoutMs / 1000 << " s." << Qt::endl;
        app.exit(1);
        co_return;
    }
    if (!loadError.isEmpty())
        err << "The " << Pages::name(request.page) << " page could not read its records: " << loadError
            << Qt::endl;
    QTimer settle;
    settle.setSingleShot(true);
    settle.start(kSettleMs);
    // Waiting on a timer keeps the event loop running, so the animations can advance; a sleep
    // would freeze them and the picture would show them half done.
    co_await settle;
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(request.outputFile, "PNG")) {
        err << "Could not write " << request.outputFile << Qt::endl;
        app.exit(1);
        co_return;
    }
    // The file has been written at this point, yet a load error still gives 1.
    app.exit(loadError.isEmpty() ? 0 : 1);
}

} // namespace

// An empty locale or theme passes the checks and means that the stored one is kept.
Request request(const QString& page, const QString& outputFile, const QString& locale, const QString& theme) {
    const std::optional<Pages::Page> known = Pages::fromName(page);
    if (!known)
        throw UsageError::wrongValue(QStringLiteral("screenshot"),
                                     QStringLiteral("a page (%1)").arg(Pages::names().join(QStringLiteral(", "))), page);
    if (!locale.isEmpty() && locale != u"ar" && locale != u"en")
        throw UsageError::wrongValue(QStringLiteral("locale"), QStringLiteral("ar or en"), locale);
    if (!theme.isEmpty() && theme != u"light" && theme != u"dark")
        throw UsageError::wrongValue(QStringLiteral("theme"), QStringLiteral("light or dark"), theme);
    return {.page = *known, .outputFile = outputFile, .locale = locale, .theme = theme};
}

int run(QApplication& app, const Request& request) {
    QQmlApplicationEngine engine;
    try {
        // Start from the stored settings, but render with the chosen language and
        // theme in memory only.
        auto stored = IniPreferenceStore().readAll();
        // The choice replaces the value in the copy only; the memory store built from it below
        // keeps the user's file out of reach of the services.
        if (!request.locale.isEmpty())
            stored.insert(QStringLiteral("locale"), request.locale);
        if (!request.theme.isEmpty())
            stored.insert(QStringLiteral("theme_mode"), request.theme);
        StartUp::prepareServices(std::make_unique<MemoryPreferenceStore>(stored));
        QQuickWindow* window = StartUp::loadRoot(engine, {.skipSplash = true, .initialPage = request.page});
        StartUp::applyWindowOptions(window);
        window->show();
        // The task runs to its first wait here and continues inside exec(). Each of its paths
        // waits on a timer before calling app.exit(), so the loop is already running by then.
        // `request` stays valid because run() does not return before exec() does.
        capture(window, request, app);
        return app.exec();
    } catch (const std::exception& error) {
        QTextStream(stderr) << error.what() << Qt::endl;
        return 1;
    }
}

} // namespace ScreenshotCommand
