#pragma once

#include "data/LocalTimestamp.h"
#include "data/Row.h"

#include <QString>

#include <optional>

// A booked visit (a row of table "appointments"). Only its status ever changes.
class Appointment {
public:
    struct Fields {
        QString id;
        QString patientId;
        std::optional<QString> patientName;
        QString date; // "yyyy-MM-dd"
        QString time; // "HH:mm", 24-hour
        qint64 durationMinutes = 30;
        std::optional<QString> type;
        QString status = QStringLiteral("scheduled"); // scheduled, completed, cancelled, no_show
        std::optional<QString> notes;
        LocalTimestamp createdAt;
        bool operator==(const Fields&) const = default;
    };

    Appointment() = default;
    explicit Appointment(Fields fields) : m(std::move(fields)) {}

    // duration_minutes none or absent reads as 30, status none or absent as "scheduled".
    static Appointment fromRow(const Row& row);
    // The 10 columns of table "appointments", in table order.
    Row toRow() const;

    // Whether `status` is one of the four an appointment can have: "scheduled",
    // "completed", "cancelled", "no_show".
    static bool isKnownStatus(const QString& status);

    // The time on a 12-hour clock ("9:05 AM", "12:30 PM"); the stored text when
    // it has no ":" or its hour is not a number.
    QString timeLabel() const { return timeLabelOf(m.time); }
    // The same for any "HH:mm" text.
    static QString timeLabelOf(const QString& time);

    const QString& id() const { return m.id; }
    const QString& patientId() const { return m.patientId; }
    const std::optional<QString>& patientName() const { return m.patientName; }
    const QString& date() const { return m.date; }
    const QString& time() const { return m.time; }
    qint64 durationMinutes() const { return m.durationMinutes; }
    const std::optional<QString>& type() const { return m.type; }
    const QString& status() const { return m.status; }
    const std::optional<QString>& notes() const { return m.notes; }
    const LocalTimestamp& createdAt() const { return m.createdAt; }

    bool operator==(const Appointment&) const = default;

private:
    Fields m;
};

Q_DECLARE_TYPEINFO(Appointment, Q_RELOCATABLE_TYPE);
