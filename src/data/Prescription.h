#pragma once

#include "data/LocalTimestamp.h"
#include "data/Medication.h"
#include "data/Row.h"

#include <QList>
#include <QString>

#include <optional>

// A written prescription (a row of table "prescriptions"). Its
// medications stay the compact JSON text they are stored as and are decoded when
// asked for: a page lists every prescription but shows only a few cards, and a
// decoded list takes several times the memory and time of its text.
class Prescription {
public:
    struct Fields {
        QString id;
        QString patientId;
        std::optional<QString> patientName;
        std::optional<QString> diagnosis;
        QList<Medication> medications;
        std::optional<QString> notes;
        LocalTimestamp createdAt;
        bool operator==(const Fields&) const = default;
    };

    // The stored medication lines: those that can be read, and how many cannot (an
    // element that is not a map, or a field that is neither text nor none).
    struct Medications {
        QList<Medication> readable{};
        int unreadable = 0;
        bool listUnreadable = false; // not JSON or not a list: how many lines it held is unknown
        bool complete() const { return unreadable == 0 && !listUnreadable; }
        bool operator==(const Medications&) const = default;
    };

    Prescription() = default;
    explicit Prescription(Fields fields);

    // "medications" never fails the conversion: JSON text (kept as it is) or an
    // already decoded list of maps; what cannot be read is left out of
    // medications() and counted by readMedications().
    static Prescription fromRow(const Row& row);
    // The 7 columns of table "prescriptions"; "medications" as compact JSON text.
    Row toRow() const;

    // The compact JSON array text stored in column "medications".
    static QString encodeMedications(const QList<Medication>& medications);

    const QString& id() const { return m.id; }
    const QString& patientId() const { return m.patientId; }
    const std::optional<QString>& patientName() const { return m.patientName; }
    const std::optional<QString>& diagnosis() const { return m.diagnosis; }
    // Decoded from the stored text on each call; no text, or an empty one, gives none.
    Medications readMedications() const;
    QList<Medication> medications() const { return readMedications().readable; }
    const std::optional<QString>& notes() const { return m.notes; }
    const LocalTimestamp& createdAt() const { return m.createdAt; }

    bool operator==(const Prescription&) const = default;

private:
    struct Stored {
        QString id;
        QString patientId;
        std::optional<QString> patientName;
        std::optional<QString> diagnosis;
        QString medicationsText;
        std::optional<QString> notes;
        LocalTimestamp createdAt;
        bool operator==(const Stored&) const = default;
    };

    Stored m;
};

Q_DECLARE_TYPEINFO(Prescription, Q_RELOCATABLE_TYPE);
