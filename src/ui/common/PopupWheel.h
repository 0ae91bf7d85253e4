#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QQuickItem;
class QQuickWindow;

// Qt 6.4 drops a wheel event over a popup that lies above a modal one (the date
// picker over the form that opened it): the modal popup below blocks it as if it
// were outside. Attached to an item of the upper popup, this takes the wheel events
// over the item from its window first and hands them to the item itself.
//   GridView { PopupWheel.enabled: true }
class PopupWheel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PopupWheel is only available as an attached property")
    QML_ATTACHED(PopupWheel)

    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit PopupWheel(QObject* attachee = nullptr);

    static PopupWheel* qmlAttachedProperties(QObject* object) { return new PopupWheel(object); }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindow();

    QQuickItem* m_item = nullptr;
    QPointer<QQuickWindow> m_window;
    bool m_enabled = false;
};
