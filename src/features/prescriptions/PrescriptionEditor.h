#pragma once

#include "data/DatabaseService.h"
#include "data/Medication.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The prescription form's write: stores the prescription through the clinic store (the
// pages follow its `changed`), says so on the message bar, and hands a failure back to
// the form ("Failed to create prescription: " and the reason).
class PrescriptionEditor {
public:
    struct NewPrescription {
        QString patientId;
        QString patientName;
        QString diagnosis;
        QList<Medication> medications;
        QString notes;
    };

    explicit PrescriptionEditor(DatabaseService& store) : m_store(store) {}

    // None once stored; otherwise why not.
    QCoro::Task<std::optional<QString>> create(NewPrescription values) const;

private:
    DatabaseService& m_store;
};
