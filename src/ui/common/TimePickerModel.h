#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QTime>

#include <optional>

// The time behind the time picker and the time field: hour and minute of a 24-hour
// value stored as "HH:mm", shown on the 12-hour clock of the interface ("2:30 PM",
// Latin digits in both languages). Steps wrap around, as on a clock; a step of a
// multiple of five minutes from a minute between two lands on the next multiple of five.
class TimePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The stored form; setting a text that is no time keeps the current time.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(int hour READ hour NOTIFY changed)
    Q_PROPERTY(int minute READ minute NOTIFY changed)
    // 12, 1 ... 11 on the dial.
    Q_PROPERTY(int hour12 READ hour12 NOTIFY changed)
    Q_PROPERTY(bool pm READ pm NOTIFY changed)
    // "2:30 PM"; empty while no time is set.
    Q_PROPERTY(QString label READ label NOTIFY changed)
    // The minute with its leading zero, "05".
    Q_PROPERTY(QString minuteText READ minuteText NOTIFY changed)

public:
    using QObject::QObject;

    // "H:mm" or "HH:mm" in Latin or Arabic-Indic digits, on the 24-hour clock or with
    // AM/PM ("ص"/"م" in Arabic) after it on the 12-hour one; spaces around allowed.
    static std::optional<QTime> read(const QString& text);
    // The label of a time `text` holds; empty when it holds none.
    Q_INVOKABLE static QString labelOf(const QString& text);

    QString text() const { return m_time ? m_time->toString(QStringLiteral("HH:mm")) : QString(); }
    void setText(const QString& text);
    int hour() const { return m_time ? m_time->hour() : 0; }
    int minute() const { return m_time ? m_time->minute() : 0; }
    int hour12() const;
    bool pm() const { return hour() >= 12; }
    QString label() const;
    QString minuteText() const { return QStringLiteral("%1").arg(minute(), 2, 10, QLatin1Char('0')); }

    // Starts on `text` when it holds a time, otherwise on the current minute.
    Q_INVOKABLE void start(const QString& text);
    Q_INVOKABLE void stepHour(int hours);
    Q_INVOKABLE void stepMinute(int minutes);
    Q_INVOKABLE void setPm(bool pm);

signals:
    void changed();

private:
    void set(QTime time);

    std::optional<QTime> m_time;
};
