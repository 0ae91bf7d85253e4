/*
 * Opens the real main window and walks through the pages while a message handler records warnings
 * and errors. The handler, the page visits and the exception handler in run() all add to
 * g_problems, and that list decides the result: one entry is enough for exit code 1. The handler
 * is installed before the engine exists and removed after it is destroyed, so messages from
 * loading and from teardown count as well.
 */
#include "app/SelfTest.h"

#include "app/ShellDriver.h"
#include "app/StartUp.h"
#include "shell/Pages.h"

#include <QCoroTask>
#include <QQmlApplicationEngine>
#include <QTextStream>

namespace SelfTest {

namespace {

constexpr int kPageTimeoutMs = 10000;

QStringList g_problems;
QtMessageHandler g_previousHandler = nullptr;

// Debug and info messages are not recorded, but each message is still passed to the previous
// handler, so normal output is kept.
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_problems.append(message);
    g_previousHandler(type, context, message);
}

QCoro::Task<> visitEveryPage(QQuickWindow* window, QApplication& app) {
    ShellDriver driver(window);
    if (!co_await driver.waitForShell(10000))
        g_problems.append(QStringLiteral("the splash did not hand over to the main shell"));
    // The walk stops at the first problem, including a warning recorded while a page was loading;
    // later pages are then not visited.
    for (int index = 0; index < Pages::count && g_problems.isEmpty(); ++index) {
        driver.selectPage(Pages::Page(index));
        if (co_await driver.waitForPageReady(kPageTimeoutMs))
            continue;
        const QString page = Pages::name(Pages::Page(index));
        const QString loadError = driver.pageLoadError();
        g_problems.append(loadError.isEmpty()
                              ? QStringLiteral("the %1 page did not finish loading within %2 s").arg(page).arg(kPageTimeoutMs / 1000)
                              : QStringLiteral("the %1 page could not read its records: %2").arg(page, loadError));
    }
    app.exit(g_problems.isEmpty() ? 0 : 1);
}

} // namespace

int run(QApplication& app) {
    g_previousHandler = qInstallMessageHandler(collect);
    int code = 1;
    {
        // The inner block destroys the engine while collect() is still installed.
        QQmlApplicationEngine engine;
        try {
            QQuickWindow* window = StartUp::openMainWindow(engine);
            visitEveryPage(window, app);
            code = app.exec();
        } catch (const std::exception& error) {
            g_problems.append(QString::fromUtf8(error.what()));
        }
    }
    qInstallMessageHandler(g_previousHandler);
    QTextStream out(stderr);
    for (const QString& problem : std::as_const(g_problems))
        out << "self-test: " << problem << Qt::endl;
    // Checked again after exec(), because a message during teardown can add a problem when the
    // exit code was already 0.
    if (!g_problems.isEmpty())
        return 1;
    out << "self-test: every page loaded without warnings" << Qt::endl;
    return code;
}

} // namespace SelfTest
