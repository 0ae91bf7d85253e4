#pragma once

#include "data/Appointment.h"

#include <QList>
#include <QString>

#include <optional>

// What the appointments page shows: the appointments on show (by date, then time),
// the remembered day that every load without a day uses, whether a read is
// running, and the two one-shot messages.
struct AppointmentsState {
    // The fields a change names; every other field keeps its value, except the two
    // messages, which become none unless given.
    struct Changes {
        std::optional<bool> isLoading = std::nullopt;
        std::optional<QList<Appointment>> appointments = std::nullopt;
        std::optional<QString> selectedDate = std::nullopt;
        std::optional<QString> errorMessage = std::nullopt;
        std::optional<QString> successMessage = std::nullopt;
    };

    bool isLoading = false;
    QList<Appointment> appointments;
    QString selectedDate; // "yyyy-MM-dd"
    std::optional<QString> errorMessage;
    std::optional<QString> successMessage;

    AppointmentsState copyWith(Changes changes) const;

    bool operator==(const AppointmentsState&) const = default;
};
