/*
 * Watches the window that holds the attached item and redirects wheel events over the item to it.
 * setEnabled() starts or stops following the item's window changes, followWindow() moves the event
 * filter to the current window, and eventFilter() delivers the event.
 */
#include "ui/common/PopupWheel.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

PopupWheel::PopupWheel(QObject* attachee) : QObject(attachee), m_item(qobject_cast<QQuickItem*>(attachee)) {}

void PopupWheel::setEnabled(bool enabled) {
    if (enabled == m_enabled || !m_item)
        return;
    m_enabled = enabled;
    if (m_enabled)
        connect(m_item, &QQuickItem::windowChanged, this, &PopupWheel::followWindow);
    else
        disconnect(m_item, &QQuickItem::windowChanged, this, &PopupWheel::followWindow);
    followWindow();
    emit enabledChanged();
}

void PopupWheel::followWindow() {
    QQuickWindow* window = m_enabled ? m_item->window() : nullptr;
    if (window == m_window)
        return;
    // The QPointer reads null once the old window is destroyed, so the filter is removed only from
    // a living one.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool PopupWheel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || event->type() != QEvent::Wheel || !m_item->isVisible() || !m_item->isEnabled())
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPointF position = m_item->mapFromScene(wheel->scenePosition());
    if (!m_item->contains(position))
        return false;
    // A copy is needed because the item expects the position in its own coordinates, not the
    // scene's.
    QWheelEvent local(position, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                      wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
    local.setTimestamp(wheel->timestamp());
    QCoreApplication::sendEvent(m_item, &local);
    // An event the item does not accept goes on to the window's normal delivery.
    return local.isAccepted();
}
