#pragma once

#include "data/DatabaseCall.h"
#include "data/ListWindow.h"
#include "data/Patient.h"
#include "data/PatientChoice.h"
#include "data/Records.h"
#include "data/Row.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

class DatabaseService;

namespace SQLite {
class Database;
}

struct sqlite3;

// Operations on table "patients". Reads come decoded on the database thread; writes
// take the column maps of Patient::toRow and are announced by the store's `changed`.
class PatientRepository {
public:
    explicit PatientRepository(DatabaseService& database) : m_database(database) {}

    // Registers the SQL function the search needs on a newly opened connection.
    static void prepareConnection(sqlite3* connection);

    // Newest first, the stretch `window` of them. A non-empty search keeps the patients
    // PatientSearch finds (every word in the name as Arabic writers read it, or the
    // digits in the phone), looked up in the search index where it can serve the search.
    QFuture<Records<Patient>> queryPatients(const QString& search = {}, ListWindow window = {}) const;
    // How many patients queryPatients finds; a read that yields (DatabaseService::runYielding).
    QFuture<qsizetype> countPatients(const QString& search = {}) const;
    // None when no patient has this id; throws when the stored row is not a patient.
    QFuture<std::optional<Patient>> queryPatientById(const QString& id) const;
    // At most `limit` patients to choose from, newest first, found by the same search;
    // the whole register is never read. A row without an id or a name text cannot be
    // chosen and is left out; a phone that is not text reads as none. Asked at each
    // keystroke, so it answers through a DatabaseCall, to be awaited once.
    DatabaseCall<QList<PatientChoice>> queryPatientChoices(const QString& search, int limit) const;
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
