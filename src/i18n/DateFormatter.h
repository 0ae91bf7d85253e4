#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

// Dates for people (month and day names in the interface language) and dates for
// storage and file names (fixed patterns, the same in every language).
class DateFormatter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Qt date patterns ("dddd, d MMMM yyyy"); names follow the language code, digits
    // are Latin in both languages.
    Q_INVOKABLE static QString format(const QDate& date, const QString& pattern, const QString& code);

    // Fixed patterns: "yyyy-MM-dd", "HH:mm", "yyyy-MM-dd HH:mm", "yyyy-MM-dd_HH-mm-ss".
    Q_INVOKABLE static QString dateText(const QDate& date);
    static QString timeText(const QTime& time);
    static QString minuteStamp(const QDateTime& moment);
    static QString fileStamp(const QDateTime& moment);
};
