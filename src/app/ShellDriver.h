#pragma once

#include "shell/Pages.h"

#include <QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

// Drives the main shell of a loaded root window from C++: the headless modes
// select pages and wait until a page has loaded its data.
class ShellDriver {
public:
    explicit ShellDriver(QQuickWindow* window) : m_window(window) {}

    // Waits until the splash has handed over to the main shell.
    QCoro::Task<bool> waitForShell(int timeoutMs);
    void selectPage(Pages::Page page);
    // Waits until the current page reports it has loaded its data (true), or
    // until it reports that it could not (see pageLoadError) or the time is up.
    QCoro::Task<bool> waitForPageReady(int timeoutMs);
    // Why the current page could not read its records (its `loadError`); empty
    // when it could, or when the page reads none.
    QString pageLoadError() const;

private:
    QQuickItem* shell() const;
    QQuickItem* currentPage() const;

    QPointer<QQuickWindow> m_window;
};
