#pragma once

#include "data/Appointment.h"
#include "data/DashboardCounts.h"
#include "data/Patient.h"

#include <QList>
#include <QString>

#include <optional>

// What the dashboard shows: the four counters, the five newest patients and today's
// appointments, whether a load is running, and the two one-shot messages.
struct DashboardState {
    // The fields a change names; every other field keeps its value, except the two
    // messages, which become none unless given.
    struct Changes {
        std::optional<bool> isLoading = std::nullopt;
        std::optional<DashboardCounts> counts = std::nullopt;
        std::optional<QList<Patient>> recentPatients = std::nullopt;
        std::optional<QList<Appointment>> todayAppointmentList = std::nullopt;
        std::optional<QString> errorMessage = std::nullopt;
        std::optional<QString> successMessage = std::nullopt;
    };

    bool isLoading = true;
    DashboardCounts counts;
    QList<Patient> recentPatients;
    QList<Appointment> todayAppointmentList;
    std::optional<QString> errorMessage;
    std::optional<QString> successMessage;

    DashboardState copyWith(Changes changes) const;

    bool operator==(const DashboardState&) const = default;
};
