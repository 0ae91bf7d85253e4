#pragma once

#include "data/ListWindow.h"
#include "data/Prescription.h"
#include "data/Records.h"
#include "data/Row.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

class DatabaseService;

// Operations on table "prescriptions". Reads come decoded on the database thread, each
// prescription with its patient's current name (the stored copy only when the patient
// is gone); writes take the column maps of Prescription::toRow and are announced by
// the store's `changed`.
class PrescriptionRepository {
public:
    explicit PrescriptionRepository(DatabaseService& database) : m_database(database) {}

    // Newest first, the stretch `window` of them.
    QFuture<Records<Prescription>> queryPrescriptions(ListWindow window = {}) const;
    // How many there are; a read that yields (DatabaseService::runYielding).
    QFuture<qsizetype> countPrescriptions() const;
    // One patient's, newest first, the stretch `window` of them.
    QFuture<Records<Prescription>> queryPrescriptionsOfPatient(const QString& patientId, ListWindow window = {}) const;
    // How many queryPrescriptionsOfPatient finds; a read that yields.
    QFuture<qsizetype> countPrescriptionsOfPatient(const QString& patientId) const;
    // None when no prescription has this id; throws when the stored row is not one.
    QFuture<std::optional<Prescription>> queryPrescriptionById(const QString& id) const;
    QFuture<qint64> insertPrescriptionRow(const Row& row) const;
    // Sets every column of `row` on the prescription `id`; returns the rows changed.
    QFuture<int> updatePrescriptionRow(const QString& id, const Row& row) const;
    QFuture<int> deletePrescriptionRow(const QString& id) const;

private:
    DatabaseService& m_database;
};
