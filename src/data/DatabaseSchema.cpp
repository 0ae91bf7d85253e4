#include "data/DatabaseSchema.h"

#include "core/AppError.h"

#include <SQLiteCpp/Transaction.h>

#include <cstddef>

namespace DatabaseSchema {

namespace {

// Version 1: the three tables and their four indexes. Foreign keys are declared
// but never enforced: a restore may bring rows whose patient is gone, and deleting
// a patient removes its records explicitly.
constexpr const char* kVersion1[] = {
    R"(CREATE TABLE patients (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  phone TEXT,
  email TEXT,
  date_of_birth TEXT,
  gender TEXT,
  blood_type TEXT,
  address TEXT,
  medical_history TEXT,
  allergies TEXT,
  notes TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
))",
    R"(CREATE TABLE prescriptions (
  id TEXT PRIMARY KEY,
  patient_id TEXT NOT NULL,
  patient_name TEXT,
  diagnosis TEXT,
  medications TEXT,
  notes TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (patient_id) REFERENCES patients(id) ON DELETE CASCADE
))",
    R"(CREATE TABLE appointments (
  id TEXT PRIMARY KEY,
  patient_id TEXT NOT NULL,
  patient_name TEXT,
  date TEXT NOT NULL,
  time TEXT NOT NULL,
  duration_minutes INTEGER DEFAULT 30,
  type TEXT,
  status TEXT DEFAULT 'scheduled',
  notes TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (patient_id) REFERENCES patients(id) ON DELETE CASCADE
))",
    "CREATE INDEX idx_patients_name ON patients(name)",
    "CREATE INDEX idx_appointments_date ON appointments(date)",
    "CREATE INDEX idx_appointments_patient ON appointments(patient_id)",
    "CREATE INDEX idx_prescriptions_patient ON prescriptions(patient_id)",
};

// Version 2: the dashboard and the monthly report count by creation time and by
// status within a range of dates; without these every count read a whole table.
constexpr const char* kVersion2[] = {
    "CREATE INDEX idx_patients_created ON patients(created_at)",
    "CREATE INDEX idx_prescriptions_created ON prescriptions(created_at)",
    "CREATE INDEX idx_appointments_created ON appointments(created_at)",
    "CREATE INDEX idx_appointments_status_date ON appointments(status, date)",
};

// Version 3: the patient search is served by an index of the folded names and phones
// in runs of three letters (SQLite's trigram tokenizer, taking the folded text as it
// is), which triggers keep in the transaction of every write, restore and deletion;
// the folding functions are the program's own, registered on each of its
// connections. The appointment book reads a day, or every day, in the order it shows.
constexpr const char* kSearchIndex =
    "CREATE VIRTUAL TABLE patient_search USING fts5(name, digits, phone, tokenize = 'trigram case_sensitive 1')";
constexpr const char* kSearchIndexDelete = R"(CREATE TRIGGER patient_search_delete AFTER DELETE ON patients BEGIN
  DELETE FROM patient_search WHERE rowid = old.rowid;
END)";

constexpr const char* kVersion3[] = {
    kSearchIndex,
    R"(CREATE TRIGGER patient_search_insert AFTER INSERT ON patients BEGIN
  INSERT INTO patient_search(rowid, name, digits, phone)
  VALUES (new.rowid, patient_fold(new.name), patient_digits(new.phone), patient_fold(new.phone));
END)",
    R"(CREATE TRIGGER patient_search_update AFTER UPDATE OF name, phone ON patients BEGIN
  UPDATE patient_search SET name = patient_fold(new.name), digits = patient_digits(new.phone),
    phone = patient_fold(new.phone) WHERE rowid = new.rowid;
END)",
    kSearchIndexDelete,
    R"(INSERT INTO patient_search(rowid, name, digits, phone)
  SELECT rowid, patient_fold(name), patient_digits(phone), patient_fold(phone) FROM patients)",
    "DROP INDEX IF EXISTS idx_appointments_date",
    "CREATE INDEX idx_appointments_date_time ON appointments(date, time)",
};

template <std::size_t N>
void execAll(SQLite::Database& db, const char* const (&statements)[N]) {
    for (const char* statement : statements)
        db.exec(statement);
}

} // namespace

void prepare(SQLite::Database& db) {
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::EXCLUSIVE);
    const int version = db.execAndGet("PRAGMA user_version").getInt();
    if (version > kVersion) {
        throw AppError(QStringLiteral("it was made by a newer version of Tessaloran (schema version %1; "
                                      "this version reads schema version %2)")
                           .arg(version)
                           .arg(kVersion));
    }
    // A new file takes every step; an older one the steps after its version. A
    // negative version is not one this program ever wrote: its tables are left.
    if (version == 0)
        execAll(db, kVersion1);
    if (version == 0 || version == 1)
        execAll(db, kVersion2);
    if (version >= 0 && version <= 2)
        execAll(db, kVersion3);
    if (version != kVersion)
        db.exec("PRAGMA user_version = " + std::to_string(kVersion));
    transaction.commit();
}

void deleteAllRecords(SQLite::Database& db) {
    db.exec("DELETE FROM appointments");
    db.exec("DELETE FROM prescriptions");
    // The search index is made anew, empty: its trigger would take the patients out
    // of it one at a time, half a minute for a million.
    db.exec("DROP TRIGGER patient_search_delete");
    db.exec("DROP TABLE patient_search");
    db.exec("DELETE FROM patients");
    db.exec(kSearchIndex);
    db.exec(kSearchIndexDelete);
}

} // namespace DatabaseSchema
