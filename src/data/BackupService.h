#pragma once

#include "data/BackupDocument.h"
#include "data/BackupSettings.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

class DatabaseService;

// Writes all clinic records and the clinic settings to one JSON file, and
// replaces them from such a file.
//
// Backup file: "Tessaloran/backups/tessaloran_backup_yyyy-MM-dd_HH-mm-ss.json"
// under the Documents folder; when that name is taken (two backups in one
// second) "-2", "-3"... go before ".json". The name is claimed by creating the
// file exclusively, so no backup ever replaces another, even one written by
// another process. The content goes through a temporary file, so a failed write
// leaves no partial file. The written file is then read back and its rows counted
// against the tables' (counted while it was written); a backup that does not
// match is removed and reported. Only a verified backup sets "last_backup".
//
// Automatic backups ("tessaloran_auto_...") and restore points
// ("tessaloran_restore_point_...") go to "Tessaloran/backups/auto", named and
// verified alike. Before a restore or the deletion of all records, a restore point
// of what is about to be replaced is written; when it cannot be, nothing is replaced.
//
// Restore is all or nothing for the records and settings: before anything is
// deleted the file is read in pieces and checked (a regular file, UTF-8, JSON
// throughout, an object with at least one of "patients", "prescriptions",
// "appointments", a "settings" object whose imported keys hold text), the settings
// file must be writable and the database's disk must have about the file's size
// free; the tables are then replaced in one transaction, the file read again in
// pieces and each row decoded while it is inserted, so the memory a restore takes
// does not grow with the file. Every row is read as the pages read their records
// (its keys the column names as written, not in another case; an appointment's
// status one of the four), so a damaged table or a row the program could not show
// changes nothing either. The settings are written after the records.
class BackupService {
public:
    enum class Kind { Manual, Automatic, RestorePoint };

    struct CreatedBackup {
        QString path;
        // Set when the backup is complete but "last_backup" could not be saved.
        std::optional<QString> warning;
        // The verified copy in the second folder, or why it was not made; neither without a second folder.
        std::optional<QString> copy;
        std::optional<QString> copyFailure;
    };

    // The bytes free to this user on the disk of `folder`; negative when unknown.
    using FreeSpace = std::function<qint64(const QString& folder)>;

    explicit BackupService(DatabaseService& database);

    // "version", "exported_at", "app", "patients", "prescriptions", "appointments":
    // every row of each table, every column in table order, values as stored.
    QFuture<BackupDocument> exportAllTables() const;
    // In one transaction: empties the three tables and inserts the rows of the
    // document's arrays (absent or null counts as empty) with their keys as
    // columns, each row first read as its record (Patient, Prescription,
    // Appointment). Any failure, named by table and 1-based row, leaves all three
    // tables as they were; a document with none of the three arrays is refused
    // ("Not a Tessaloran backup file").
    QFuture<void> replaceAllTables(QJsonObject document) const;

    // "Tessaloran/backups" under the Documents folder, made with any missing parents.
    QString makeBackupsFolder() const;
    // Where backups of `kind` go: the backups folder, or its "auto" folder.
    QString makeFolder(Kind kind) const;
    // "tessaloran_backup_", "tessaloran_auto_" or "tessaloran_restore_point_".
    static QString namePrefix(Kind kind);
    // The moment in the name of a backup file of `kind` ("-2"... after it allowed);
    // invalid for any other name.
    static QDateTime momentOf(const QString& fileName, Kind kind);
    // Whether the "auto" folder holds an automatic backup of `day`.
    bool hasAutomaticBackupOf(QDate day) const;

    // Writes and verifies the backup with `settings`; a manual or automatic one is
    // then copied to their second backup folder, if any, and verified there (a
    // failed copy leaves the backup made), then sets their "last_backup". After an automatic one the automatic backups are
    // rotated (BackupRotation); a file that cannot be removed is tried again next time.
    QCoro::Task<CreatedBackup> createBackup(BackupSettings& settings, Kind kind = Kind::Manual) const;
    // Writes a restore point, then replaces the records, then `settings`, from the
    // backup at `path`. Returns the restore point's path.
    QCoro::Task<QString> restoreBackup(QString path, BackupSettings& settings) const;
    // Writes a restore point, then empties the three tables. Returns the restore point's path.
    QCoro::Task<QString> deleteAllRecords(BackupSettings& settings) const;

    // How a restore learns the free space of the database's folder: QStorageInfo's
    // unless a test chooses.
    void setFreeSpace(FreeSpace freeSpace) { m_freeSpace = std::move(freeSpace); }

private:
    // AppError, saying that nothing was replaced, when it cannot be written.
    QCoro::Task<QString> writeRestorePoint(BackupSettings& settings) const;

    DatabaseService& m_database;
    FreeSpace m_freeSpace;
};
