#include "data/DatabaseSchema.h"

#include "core/AppError.h"

#include <SQLiteCpp/Transaction.h>

#include <cstddef>
#include <string>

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

// Version 4: the number of rows of each table is kept by triggers, so a whole list's
// count is one read rather than a walk over a million index entries (which also
// pushes the first screen's pages out of SQLite's cache). The search index is
// merged into one segment, as after every restore.
constexpr const char* kCountedTables[] = {"patients", "appointments", "prescriptions"};
constexpr const char* kSearchIndexOptimize = "INSERT INTO patient_search(patient_search) VALUES ('optimize')";

enum class Counted { Insert, Delete };

std::string countTrigger(const std::string& table, Counted event) {
    const bool insert = event == Counted::Insert;
    return "CREATE TRIGGER " + table + "_counted_" + (insert ? "insert" : "delete") + " AFTER " +
           (insert ? "INSERT" : "DELETE") + " ON " + table + " BEGIN UPDATE record_counts SET count = count " +
           (insert ? "+" : "-") + " 1 WHERE name = '" + table + "'; END";
}

void createCountTriggers(SQLite::Database& db) {
    for (const char* table : kCountedTables) {
        db.exec(countTrigger(table, Counted::Insert));
        db.exec(countTrigger(table, Counted::Delete));
    }
}

// "patients_out_of_order" counts the patients written with an earlier creation time
// than a patient before them (a restore of a file in another order): while it is
// zero, the register's newest-first order is its rowid order, which the search index
// can walk and stop at the first screen.
constexpr const char* kOutOfOrder[] = {
    R"(CREATE TRIGGER patients_out_of_order_insert AFTER INSERT ON patients
  WHEN new.created_at < (SELECT created_at FROM patients INDEXED BY idx_patients_created
                         WHERE rowid <> new.rowid ORDER BY created_at DESC LIMIT 1)
BEGIN UPDATE record_counts SET count = count + 1 WHERE name = 'patients_out_of_order'; END)",
    R"(CREATE TRIGGER patients_out_of_order_update AFTER UPDATE OF created_at ON patients
  WHEN new.created_at IS NOT old.created_at
BEGIN UPDATE record_counts SET count = count + 1 WHERE name = 'patients_out_of_order'; END)",
    R"(INSERT INTO record_counts(name, count)
  SELECT 'patients_out_of_order', count(*) FROM (
    SELECT created_at < max(created_at) OVER (ORDER BY rowid ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING)
      AS early FROM patients) WHERE early)",
};

void addRecordCounts(SQLite::Database& db) {
    db.exec("CREATE TABLE record_counts (name TEXT PRIMARY KEY, count INTEGER NOT NULL) WITHOUT ROWID");
    for (const std::string table : kCountedTables)
        db.exec("INSERT INTO record_counts(name, count) SELECT '" + table + "', count(*) FROM " + table);
    createCountTriggers(db);
    execAll(db, kOutOfOrder);
    db.exec(kSearchIndexOptimize);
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
    if (version >= 0 && version <= 3)
        addRecordCounts(db);
    if (version != kVersion)
        db.exec("PRAGMA user_version = " + std::to_string(kVersion));
    transaction.commit();
}

void deleteAllRecords(SQLite::Database& db) {
    // Without their delete triggers the tables are emptied whole rather than one row
    // at a time (half a minute for a million patients), and the search index is made
    // anew, empty; the counts start again at zero.
    for (const std::string table : kCountedTables)
        db.exec("DROP TRIGGER " + table + "_counted_delete");
    db.exec("DROP TRIGGER patient_search_delete");
    db.exec("DROP TABLE patient_search");
    for (const std::string table : kCountedTables)
        db.exec("DELETE FROM " + table);
    db.exec("UPDATE record_counts SET count = 0");
    db.exec(kSearchIndex);
    db.exec(kSearchIndexDelete);
    for (const std::string table : kCountedTables)
        db.exec(countTrigger(table, Counted::Delete));
}

void optimizeSearchIndex(SQLite::Database& db) {
    db.exec(kSearchIndexOptimize);
}

} // namespace DatabaseSchema
