#pragma once

#include "data/BackupDocument.h"

#include <QCoroTask>
#include <QFuture>
#include <QJsonObject>
#include <QString>

class DatabaseService;

// Writes all clinic records and the clinic settings to one JSON file, and
// replaces them from such a file.
//
// Backup file: "Tessaloran/backups/tessaloran_backup_yyyy-MM-dd_HH-mm-ss.json"
// under the Documents folder, written through a temporary file so a failed write
// leaves no partial file and never replaces an older backup of the same name.
//
// Restore is all or nothing for the records: before anything is deleted the file
// is read and checked (UTF-8, a JSON object with at least one of "patients",
// "prescriptions", "appointments", a "settings" object whose imported keys hold
// text); the tables are then replaced in one transaction, each decoded while it
// is inserted, so a damaged table changes nothing either. The settings are
// written after the records.
class BackupService {
public:
    explicit BackupService(DatabaseService& database) : m_database(database) {}

    // "version", "exported_at", "app", "patients", "prescriptions", "appointments":
    // every row of each table, every column in table order, values as stored.
    QFuture<BackupDocument> exportAllTables() const;
    // In one transaction: empties the three tables and inserts the rows of the
    // document's arrays (absent or null counts as empty) with their keys as
    // columns. Any failure leaves all three tables as they were; a document with
    // none of the three arrays is refused ("Not a Tessaloran backup file").
    QFuture<void> replaceAllTables(QJsonObject document) const;

    // Writes the backup with the settings, sets "last_backup", returns the full path.
    QCoro::Task<QString> createBackup() const;
    QCoro::Task<> restoreBackup(QString path) const;

private:
    DatabaseService& m_database;
};
