#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

// The coloured bar at the bottom of the window that reports the outcome of an
// action. One message at a time: the newest replaces the one on display, and each
// disappears after its own duration.
class MessageBars : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(bool checkIcon READ checkIcon NOTIFY changed)
    // Counts the messages shown, so a repeated text still restarts the bar's entrance.
    Q_PROPERTY(int serial READ serial NOTIFY changed)

public:
    enum class Kind { Success, Warning, Failure, Info };
    Q_ENUM(Kind)

    static constexpr int defaultDurationMs = 4000;

    static MessageBars& instance();
    static MessageBars* create(QQmlEngine*, QJSEngine*);

    // Green; `checkIcon` puts the white check mark before the text.
    Q_INVOKABLE void showSuccess(const QString& text, int durationMs = defaultDurationMs, bool checkIcon = false);
    // Amber: input that cannot be saved.
    Q_INVOKABLE void showWarning(const QString& text, int durationMs = defaultDurationMs);
    // Red: the caller's failure text, usually its prefix followed by the error's own text.
    Q_INVOKABLE void showFailure(const QString& text, int durationMs = defaultDurationMs);
    // Dark: a pointer that reports no outcome ("Navigate to Patients from the sidebar").
    Q_INVOKABLE void showInfo(const QString& text, int durationMs = defaultDurationMs);
    Q_INVOKABLE void dismiss();

    bool showing() const { return m_showing; }
    QString text() const { return m_text; }
    Kind kind() const { return m_kind; }
    bool checkIcon() const { return m_checkIcon; }
    int serial() const { return m_serial; }

signals:
    void changed();

private:
    MessageBars();
    void show(Kind kind, const QString& text, int durationMs, bool checkIcon);

    QTimer m_expiry;
    bool m_showing = false;
    QString m_text;
    Kind m_kind = Kind::Success;
    bool m_checkIcon = false;
    int m_serial = 0;
};
