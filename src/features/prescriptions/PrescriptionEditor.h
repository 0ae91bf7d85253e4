#pragma once

#include "data/DatabaseService.h"
#include "data/Medication.h"
#include "data/Prescription.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The prescription form's writes: each stores through the clinic store (the pages
// follow its `changed`), says so on the message bar, and hands a failure back to the
// form ("Failed to create prescription: " and the reason).
class PrescriptionEditor {
public:
    // What the form writes, texts already trimmed by the form.
    struct Values {
        QString patientId;
        QString patientName;
        QString diagnosis;
        QList<Medication> medications;
        QString notes;
        bool operator==(const Values&) const = default;
    };

    explicit PrescriptionEditor(DatabaseService& store) : m_store(store) {}

    // None once stored; otherwise why not.
    QCoro::Task<std::optional<QString>> create(Values values) const;
    // `stored` with every value replaced by `values`; its id and creation time stay. A
    // prescription deleted meanwhile is a failure, not an update of nothing.
    QCoro::Task<std::optional<QString>> update(const Prescription& stored, Values values) const;

private:
    DatabaseService& m_store;
};
