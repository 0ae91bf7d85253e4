#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <compare>
#include <limits>
#include <optional>

// A local date and time to the microsecond, without zone: the form every record
// timestamp is stored in ("2025-03-07T09:05:02.123", with three more digits only
// when the microseconds are not zero). QDateTime stops at milliseconds, and a
// restored or edited row must keep its microseconds.
class LocalTimestamp {
public:
    LocalTimestamp() = default;
    LocalTimestamp(QDate date, qint64 microsecondOfDay);

    static LocalTimestamp fromDateTime(const QDateTime& dateTime);

    // Accepts a bare date, a date with "T" or " " and a time of hours, minutes,
    // seconds and a fraction, and these followed by an ISO zone ("Z", "+02:00",
    // "-0500", "+02"), which is not applied: the date and time are read as written.
    static std::optional<LocalTimestamp> parse(QStringView text);

    bool isValid() const { return m_julianDay != kInvalidDay; }
    QDate date() const { return QDate::fromJulianDay(m_julianDay); }
    qint64 microsecondOfDay() const { return m_microsecond; }
    QDateTime toDateTime() const;
    QString toText() const;

    auto operator<=>(const LocalTimestamp& other) const = default;

private:
    static constexpr qint64 kInvalidDay = std::numeric_limits<qint64>::min();

    qint64 m_julianDay = kInvalidDay;
    qint64 m_microsecond = 0;
};
