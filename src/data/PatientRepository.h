#pragma once

#include "data/Row.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

class DatabaseService;

// Operations on table "patients". Rows are the column maps of Patient::toRow /
// Patient::fromRow.
class PatientRepository {
public:
    explicit PatientRepository(DatabaseService& database) : m_database(database) {}

    // Newest first. A non-empty search (used as given, not trimmed) keeps the
    // patients whose name or phone contains it; LIKE ignores the case of ASCII only.
    QFuture<QList<Row>> queryPatients(const QString& search = {}) const;
    QFuture<std::optional<Row>> queryPatientById(const QString& id) const;
    // Returns the new rowid. A duplicate id fails with SQLite's constraint error.
    QFuture<qint64> insertPatientRow(const Row& row) const;
    // Returns the number of rows changed.
    QFuture<int> updatePatientRow(const QString& id, const Row& row) const;
    // Deletes the patient's prescriptions, appointments and the patient in one
    // transaction; returns the number of patient rows deleted (0 or 1).
    QFuture<int> deletePatientWithRecords(const QString& id) const;

private:
    DatabaseService& m_database;
};
