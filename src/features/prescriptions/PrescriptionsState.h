#pragma once

#include "data/Prescription.h"
#include "features/prescriptions/Medicine.h"

#include <QList>
#include <QString>

#include <optional>

// What the prescriptions page shows: every prescription (newest first), the medicine
// catalog of the form, whether a read is running, why the last read failed, and the
// two one-shot messages.
struct PrescriptionsState {
    // The fields a change names; every other field keeps its value, except the two
    // messages, which become none unless given.
    struct Changes {
        std::optional<bool> isLoading = std::nullopt;
        std::optional<QList<Prescription>> prescriptions = std::nullopt;
        std::optional<QList<Medicine>> medicines = std::nullopt;
        std::optional<QString> errorMessage = std::nullopt;
        std::optional<QString> successMessage = std::nullopt;
        std::optional<QString> loadError = std::nullopt;
    };

    bool isLoading = false;
    QList<Prescription> prescriptions;
    QList<Medicine> medicines;
    std::optional<QString> errorMessage;
    std::optional<QString> successMessage;
    // The failure of the last list read, empty once a read succeeds: it stays, so the
    // page tells an unreadable clinic from one without prescriptions.
    QString loadError;

    PrescriptionsState copyWith(Changes changes) const;

    bool operator==(const PrescriptionsState&) const = default;
};
