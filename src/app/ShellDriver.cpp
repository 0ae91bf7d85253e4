/*
 * Finds the main shell in the window's item tree and works it through its QML properties and its
 * `select` function. The waits are coroutines that poll every kPollMs and return to the event loop
 * in between, so loading and animations go on. The shell and the page are looked up anew on each
 * poll instead of being kept across a wait.
 */
#include "app/ShellDriver.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QTimer>

namespace {

QCoro::Task<> pause(int ms) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

constexpr int kPollMs = 20;

// Items made by views have a visual parent but not always an object parent.
QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    // Depth first, starting with the root itself; the first item with the name wins.
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

QQuickItem* ShellDriver::shell() const {
    // m_window is a QPointer, so it reads as null once the window is deleted, and the lookups then
    // give null.
    return m_window ? findItem(m_window->contentItem(), QStringLiteral("mainShell")) : nullptr;
}

QCoro::Task<bool> ShellDriver::waitForShell(int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    // The shell can exist before it is fully visible; an opacity below 1 still counts as waiting.
    while (!shell() || shell()->opacity() < 1.0) {
        if (elapsed.elapsed() > timeoutMs)
            co_return false;
        co_await pause(kPollMs);
    }
    co_return true;
}

void ShellDriver::selectPage(Pages::Page page) {
    // Without a shell this does nothing. The argument is a QVariant because untyped QML function
    // parameters are declared that way.
    if (QQuickItem* main = shell())
        QMetaObject::invokeMethod(main, "select", Q_ARG(QVariant, int(page)));
}

QQuickItem* ShellDriver::currentPage() const {
    QQuickItem* main = shell();
    return main ? main->property("currentPage").value<QQuickItem*>() : nullptr;
}

QString ShellDriver::pageLoadError() const {
    QQuickItem* page = currentPage();
    return page ? page->property("loadError").toString() : QString();
}

QCoro::Task<bool> ShellDriver::waitForPageReady(int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        QQuickItem* page = currentPage();
        // A failed read ends the wait too: the page shows its error from then on.
        if (page && !shell()->property("switching").toBool()) {
            if (!page->property("loadError").toString().isEmpty())
                co_return false;
            if (page->property("ready").toBool())
                co_return true;
        }
        // Tested after the page, so even a timeout of 0 looks at it once.
        if (elapsed.elapsed() > timeoutMs)
            co_return false;
        co_await pause(kPollMs);
    }
}
