/*
 * Keeps one message and one single-shot timer in an object that C++ and QML share. The four public
 * show functions meet in show(), which replaces the state and restarts the timer, whose timeout
 * runs dismiss().
 */
#include "ui/common/MessageBars.h"

MessageBars& MessageBars::instance() {
    static MessageBars* bars = new MessageBars;
    return *bars;
}

MessageBars* MessageBars::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own the singleton and delete it, leaving instance() with a
    // dangling reference.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

MessageBars::MessageBars() {
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &MessageBars::dismiss);
}

void MessageBars::showSuccess(const QString& text, int durationMs, bool checkIcon) {
    show(Kind::Success, text, durationMs, checkIcon);
}

void MessageBars::showWarning(const QString& text, int durationMs) { show(Kind::Warning, text, durationMs, false); }

void MessageBars::showFailure(const QString& text, int durationMs) { show(Kind::Failure, text, durationMs, false); }

void MessageBars::showInfo(const QString& text, int durationMs) { show(Kind::Info, text, durationMs, false); }

void MessageBars::show(Kind kind, const QString& text, int durationMs, bool checkIcon) {
    m_kind = kind;
    m_text = text;
    m_checkIcon = checkIcon;
    m_showing = true;
    ++m_serial;
    // Restarts a running timer, so the previous message's remaining time cannot cut this one
    // short.
    m_expiry.start(durationMs);
    emit changed();
}

void MessageBars::dismiss() {
    m_expiry.stop();
    if (!m_showing)
        return;
    m_showing = false;
    emit changed();
}
