#pragma once

#include "data/Patient.h"

#include <QList>
#include <QString>

#include <optional>

// What the patients page shows: the patients matching `searchQuery` (newest
// first), whether a read is running, why the last read failed, and the two
// one-shot messages.
struct PatientsState {
    // The fields a change names; every other field keeps its value, except the two
    // messages, which become none unless given.
    struct Changes {
        std::optional<bool> isLoading = std::nullopt;
        std::optional<QList<Patient>> patients = std::nullopt;
        std::optional<QString> searchQuery = std::nullopt;
        std::optional<QString> errorMessage = std::nullopt;
        std::optional<QString> successMessage = std::nullopt;
        std::optional<QString> loadError = std::nullopt;
    };

    bool isLoading = false;
    QList<Patient> patients;
    QString searchQuery;
    std::optional<QString> errorMessage;
    std::optional<QString> successMessage;
    // The failure of the last list read, empty once a read succeeds: unlike the
    // one-shot messages it stays, so the page can tell an unreadable clinic from
    // an empty one for as long as it lasts.
    QString loadError;

    PatientsState copyWith(Changes changes) const;

    bool operator==(const PatientsState&) const = default;
};
