#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// Opens links (telephone, WhatsApp, web) with the system's handler. A link the
// system cannot open does nothing and shows nothing. Tests switch it to recording
// the links instead of handing them to the system.
class UrlLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordedChanged)
    Q_PROPERTY(QList<QUrl> recordedUrls READ recordedUrls NOTIFY recordedChanged)

public:
    static UrlLauncher& instance();
    static UrlLauncher* create(QQmlEngine*, QJSEngine*);

    // Whether the system has a handler for the link's scheme.
    static bool canOpen(const QUrl& url);

    // Returns whether the link was handed over (or recorded).
    Q_INVOKABLE bool open(const QUrl& url);

    bool recording() const { return m_recording; }
    // Switching recording on or off forgets the links recorded so far.
    void setRecording(bool recording);
    QList<QUrl> recordedUrls() const { return m_recordedUrls; }

signals:
    void recordedChanged();

private:
    UrlLauncher() = default;

    bool m_recording = false;
    QList<QUrl> m_recordedUrls;
};
