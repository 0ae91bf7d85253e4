#pragma once

#include <QtGlobal>

// The counts of one month ("year", "month", "new_patients", "prescriptions",
// "total_appointments", "completed_appointments", "cancelled_appointments").
struct MonthlyReport {
    int year = 0;
    int month = 0; // 1 to 12
    qint64 newPatients = 0;           // created in the month
    qint64 prescriptions = 0;         // created in the month
    qint64 totalAppointments = 0;     // dated in the month
    qint64 completedAppointments = 0;
    qint64 cancelledAppointments = 0;
    bool operator==(const MonthlyReport&) const = default;
};
