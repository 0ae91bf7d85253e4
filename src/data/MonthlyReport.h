#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class JsonTextWriter;

// The counts of one month ("year", "month", "new_patients", "prescriptions",
// "total_appointments", "completed_appointments", "cancelled_appointments",
// "no_show_appointments").
struct MonthlyReport {
    int year = 0;
    int month = 0; // 1 to 12
    qint64 newPatients = 0;           // created in the month
    qint64 prescriptions = 0;         // created in the month
    qint64 totalAppointments = 0;     // dated in the month
    qint64 completedAppointments = 0;
    qint64 cancelledAppointments = 0;
    qint64 noShowAppointments = 0;

    // The appointments of the month with none of the three outcomes: still scheduled
    // (or of a status this program does not write).
    qint64 scheduledAppointments() const;
    // The completed share of the month's appointments, 0 to 1; 0 without appointments.
    double completedFraction() const;
    double noShowFraction() const;
    // That share in percent with exactly one decimal, Western digits and a point
    // in every interface language: "66.7"; "0.0" without appointments.
    QString completionRateText() const;
    QString noShowRateText() const;
    // One JSON object: the entries above in their order, as integers, then
    // "completion_rate" as a number with one decimal.
    QByteArray toJson() const;
    // The same object written into a larger document.
    void writeJson(JsonTextWriter& writer) const;

    bool operator==(const MonthlyReport&) const = default;
};
