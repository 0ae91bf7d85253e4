#pragma once

#include <QtGlobal>

// The dashboard's counters ("total_patients", "today_appointments",
// "monthly_prescriptions", "monthly_appointments").
struct DashboardCounts {
    qint64 totalPatients = 0;
    qint64 todayAppointments = 0;
    qint64 monthlyPrescriptions = 0;
    qint64 monthlyAppointments = 0; // booked (created) this month
    bool operator==(const DashboardCounts&) const = default;
};
