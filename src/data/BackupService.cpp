#include "data/BackupService.h"

#include "core/AppError.h"
#include "data/Appointment.h"
#include "data/BackupFile.h"
#include "data/BackupRotation.h"
#include "data/Clock.h"
#include "data/DatabaseSchema.h"
#include "data/DatabaseService.h"
#include "data/JsonTextWriter.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "data/RowStatements.h"
#include "data/TableInserter.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>
#include <QSaveFile>
#include <QStorageInfo>
#include <QtConcurrent>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>

namespace {

const QString kPatients = QStringLiteral("patients");
const QString kPrescriptions = QStringLiteral("prescriptions");
const QString kAppointments = QStringLiteral("appointments");
const QString kSettings = BackupFile::settingsKey();
// Automatic backups and restore points, under the Documents folder.
const QString kAutomaticFolder = QStringLiteral("Tessaloran/backups/auto");

// A status outside the four is shown as if it were one and counted as none.
void requireKnownStatus(const Appointment& appointment) {
    if (!Appointment::isKnownStatus(appointment.status()))
        throw AppError(QStringLiteral("Appointment field \"status\" must be scheduled, completed, cancelled or no_show"));
}

// The tables in the order they are restored, each with the reader its page uses:
// a row that reader refuses would hide the whole list, so it is not restored.
struct RestoredTable {
    const QString& name;
    void (*read)(const Row& row);
};
const RestoredTable kRestoredTables[] = {
    {kPatients, [](const Row& row) { static_cast<void>(Patient::fromRow(row)); }},
    {kPrescriptions, [](const Row& row) { static_cast<void>(Prescription::fromRow(row)); }},
    {kAppointments, [](const Row& row) { requireKnownStatus(Appointment::fromRow(row)); }},
};

// SQLite's comparison of column names: ASCII letters without their case.
bool sameColumnName(QStringView key, QStringView column) {
    const auto folded = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    return key.size() == column.size()
           && std::equal(key.begin(), key.end(), column.begin(), [&](QChar a, QChar b) { return folded(a) == folded(b); });
}

// A key that is a column in another case goes into that column unchecked by the
// record reader, which reads the exact name; beside the exact key the first of the
// two wins. Either way the stored row could be one the pages cannot read.
void requireExactColumnNames(const Row& row, const QStringList& columns) {
    for (const QString& key : row.keys()) {
        if (columns.contains(key))
            continue;
        for (const QString& column : columns) {
            if (sameColumnName(key, column))
                throw AppError(QStringLiteral("the key \"%1\" is the column \"%2\" written in another case").arg(key, column));
        }
    }
}

// A backup written and the rows its tables had then, in the order of BackupFile::tables().
struct WrittenBackup {
    QString path;
    QList<qint64> rowCounts;
};

// Every row of `table` as a JSON array at member depth, values exactly as stored,
// handed to `sink` in pieces of about a megabyte.
void encodeTable(SQLite::Database& db, const QString& table, const BackupDocument::Sink& sink) {
    constexpr qsizetype kPiece = 1 << 20;
    SQLite::Statement statement(db, "SELECT * FROM " + table.toStdString());
    const int columnCount = statement.getColumnCount();
    QList<QByteArray> columns;
    for (int i = 0; i < columnCount; ++i)
        columns.append(QByteArray(statement.getColumnName(i)));

    JsonTextWriter writer(JsonTextWriter::Layout::Indented, 1);
    writer.reserve(kPiece + kPiece / 4);
    writer.beginArray();
    while (statement.executeStep()) {
        writer.beginObject();
        for (int i = 0; i < columnCount; ++i) {
            writer.keyUtf8(columns.at(i));
            const SQLite::Column column = statement.getColumn(i);
            switch (column.getType()) {
            case SQLITE_INTEGER:
                writer.value(qint64(column.getInt64()));
                break;
            case SQLITE_FLOAT:
                writer.value(column.getDouble());
                break;
            case SQLITE_NULL:
                writer.null();
                break;
            default: {
                const char* text = column.getText();
                writer.valueUtf8(QByteArrayView(text, column.getBytes()));
            }
            }
        }
        writer.endObject();
        if (writer.text().size() >= kPiece) {
            sink(writer.text());
            writer.clearText();
        }
    }
    writer.endArray();
    sink(writer.text());
}

// "version", "exported_at", "app", the row counts when given and the three tables,
// read from `db` while the document is written. The counts come near the start, so
// the list of backups reads them without reading the tables; a restore ignores them.
BackupDocument tablesDocument(SQLite::Database& db, const LocalTimestamp& exportedAt, const QList<qint64>& rowCounts = {}) {
    BackupDocument document;
    document.append(QStringLiteral("version"), "1");
    document.append(QStringLiteral("exported_at"), JsonTextWriter::quoted(exportedAt.toText()));
    document.append(QStringLiteral("app"), JsonTextWriter::quoted(u"Tessaloran"));
    if (!rowCounts.isEmpty()) {
        JsonTextWriter counts(JsonTextWriter::Layout::Indented, 1);
        counts.beginObject();
        for (qsizetype i = 0; i < rowCounts.size(); ++i) {
            counts.key(BackupFile::tables().at(i));
            counts.value(rowCounts.at(i));
        }
        counts.endObject();
        document.append(BackupFile::rowCountsKey(), counts.take());
    }
    for (const QString& table : {kPatients, kPrescriptions, kAppointments})
        document.append(table, [&db, table](const BackupDocument::Sink& sink) { encodeTable(db, table, sink); });
    return document;
}

QByteArray encodeSettings(const BackupSettings::SettingsList& settings) {
    JsonTextWriter writer(JsonTextWriter::Layout::Indented, 1);
    writer.beginObject();
    for (const auto& [key, value] : settings) {
        writer.key(key);
        writer.value(QStringView(value));
    }
    writer.endObject();
    return writer.take();
}

// A file this program did not write must not empty the tables.
void requireTables(const QJsonObject& document) {
    if (!document.contains(kPatients) && !document.contains(kPrescriptions) && !document.contains(kAppointments))
        throw AppError(BackupFile::notABackupMessage());
}

// The settings are written after the records are replaced, so they are checked
// before anything is deleted. An undefined value means the file has none.
void requireImportableSettings(const QJsonValue& settings, const BackupSettings& store) {
    if (settings.isUndefined())
        return;
    if (!settings.isObject())
        throw AppError(QStringLiteral("The \"settings\" value of the backup is not an object"));
    store.checkImportable(settings.toObject());
}

// A backup file checked throughout, with its settings decoded: they are written
// after the records, when the file may be gone.
struct CheckedBackup {
    BackupFile file;
    std::optional<QJsonObject> settings;
};

CheckedBackup readBackupFile(const QString& path, const BackupSettings& store) {
    CheckedBackup backup{BackupFile::read(path), std::nullopt};
    const QJsonValue settings = backup.file.value(kSettings);
    requireImportableSettings(settings, store);
    if (settings.isObject())
        backup.settings = settings.toObject();
    return backup;
}

// The free space a restore needs is estimated as the backup file's size: the
// database holds about what the JSON text holds (a 240 MB backup makes a 235 MB
// database, its search index included), and over an older clinic the rollback
// journal keeps the pages replaced until the commit, while the space of the rows
// deleted is used again (that restore over the same records took 236 MB more at its
// peak). An unknown free space (negative) is no refusal: SQLite rolls a full disk
// back anyway.
void requireFreeSpace(SQLite::Database& db, qint64 needed, const BackupService::FreeSpace& freeSpace) {
    const QString folder = QFileInfo(QString::fromStdString(db.getFilename())).absolutePath();
    const qint64 free = freeSpace(folder);
    if (free < 0 || free >= needed)
        return;
    constexpr qint64 kMegabyte = 1000 * 1000;
    throw AppError(QStringLiteral("There is not enough free disk space to restore this backup: it needs about %1 MB "
                                  "and %2 MB are free in %3")
                       .arg((needed + kMegabyte - 1) / kMegabyte)
                       .arg(free / kMegabyte)
                       .arg(QDir::toNativeSeparators(folder)));
}

[[noreturn]] void refuseRow(const QString& table, qsizetype position, const QString& reason) {
    throw AppError(QStringLiteral("Row %1 of \"%2\": %3").arg(position).arg(table, reason));
}

// SQLite's failures that come from the row's content rather than from the database.
bool concernsTheRow(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_ERROR || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH || code == SQLITE_TOOBIG;
}

using RowTaker = std::function<void(const QJsonValue& row)>;
// Hands each row of the table named to the taker, in order.
using RowSource = std::function<void(const QString& table, const RowTaker& take)>;

// Whether a table's value has rows: absent or null it has none, and anything but an array is refused.
bool hasRows(QJsonValue::Type type, const QString& table) {
    if (type == QJsonValue::Undefined || type == QJsonValue::Null)
        return false;
    if (type != QJsonValue::Array)
        throw AppError(QStringLiteral("\"%1\" of the backup is not an array").arg(table));
    return true;
}

// In one transaction: empties the three tables and inserts the rows that `rowsOf`
// gives, each read as its record first; a failure anywhere leaves all three as they were.
void replaceTables(SQLite::Database& db, const RowSource& rowsOf) {
    SQLite::Transaction transaction(db);
    DatabaseSchema::deleteAllRecords(db);
    for (const RestoredTable& table : kRestoredTables) {
        TableInserter inserter(db, table.name);
        const QStringList columns = RowStatements::columnNames(db, table.name);
        qsizetype position = 0;
        rowsOf(table.name, [&](const QJsonValue& element) {
            ++position;
            if (!element.isObject())
                throw AppError(QStringLiteral("Row %1 of \"%2\" is not an object").arg(position).arg(table.name));
            try {
                const Row row = Row::fromJson(element.toObject());
                requireExactColumnNames(row, columns);
                table.read(row);
                inserter.insert(row);
            } catch (const AppError& error) {
                refuseRow(table.name, position, error.message());
            } catch (const SQLite::Exception& error) {
                if (!concernsTheRow(error))
                    throw;
                refuseRow(table.name, position, QString::fromUtf8(error.what()));
            }
        });
    }
    DatabaseSchema::optimizeSearchIndex(db);
    transaction.commit();
}

[[noreturn]] void refuseToWrite(const QString& path, const QString& reason) {
    throw AppError(QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

// The first free name of `stem` in `folder` ("-2", "-3"... before ".json"),
// claimed by creating it empty: exclusive creation cannot take a name that
// another backup, of this process or another, has taken meanwhile.
QString claimFileName(const QString& folder, const QString& stem) {
    for (int n = 1;; ++n) {
        const QString path = folder + u'/' + stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n))
                             + QStringLiteral(".json");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        const QFileInfo taken(path);
        if (!taken.exists() && !taken.isSymLink())
            refuseToWrite(path, file.errorString());
    }
}

// Replaces the claimed, empty file at `path` through a temporary file with what
// `write` writes, so a failure leaves no partial backup; a failed backup gives its name back.
void writeBackupFile(const QString& path, const std::function<void(QIODevice&)>& write) {
    QSaveFile file(path);
    try {
        // Unbuffered: a buffered write loses the system's reason for a full disk.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            refuseToWrite(path, file.errorString());
        try {
            write(file);
        } catch (const AppError& error) {
            refuseToWrite(path, error.message());
        }
        if (!file.commit())
            refuseToWrite(path, file.errorString());
    } catch (...) {
        file.cancelWriting();
        QFile::remove(path);
        throw;
    }
}

qint64 rowCount(SQLite::Database& db, const QString& table) {
    return db.execAndGet("SELECT COUNT(*) FROM " + table.toStdString()).getInt64();
}

// On the database thread, in one read transaction so the counts are those of the
// rows written: the tables streamed into a newly claimed file. These are plain
// functions because GCC 12 miscompiles lambdas that capture coroutine locals.
QFuture<WrittenBackup> writeInBackground(DatabaseService& database, LocalTimestamp exportedAt, QByteArray settings,
                                         QString folder, QString stem) {
    return database.run([exportedAt, settings = std::move(settings), folder = std::move(folder),
                         stem = std::move(stem)](SQLite::Database& db) {
        SQLite::Transaction snapshot(db);
        WrittenBackup written;
        for (const QString& table : BackupFile::tables())
            written.rowCounts.append(rowCount(db, table));
        BackupDocument document = tablesDocument(db, exportedAt, written.rowCounts);
        document.append(kSettings, settings);
        written.path = claimFileName(folder, stem);
        writeBackupFile(written.path, [&document](QIODevice& file) { document.write(file); });
        snapshot.commit();
        return written;
    });
}

// The file checked as a restore checks it: a backup that does not give back every
// row is removed.
void verify(const WrittenBackup& written) {
    try {
        const QHash<QString, qsizetype> rows = BackupFile::countRows(written.path);
        for (qsizetype i = 0; i < BackupFile::tables().size(); ++i) {
            const QString& table = BackupFile::tables().at(i);
            if (!rows.contains(table))
                throw AppError(QStringLiteral("\"%1\" is missing").arg(table));
            if (rows.value(table) != written.rowCounts.at(i)) {
                throw AppError(QStringLiteral("\"%1\" has %2 rows in the file and %3 in the database")
                                   .arg(table)
                                   .arg(rows.value(table))
                                   .arg(written.rowCounts.at(i)));
            }
        }
    } catch (const std::exception& error) {
        QFile::remove(written.path);
        throw AppError(QStringLiteral("Backup could not be verified: ") + QString::fromUtf8(error.what()));
    }
}

QFuture<void> verifyInBackground(WrittenBackup written) {
    return QtConcurrent::run([written = std::move(written)] { verify(written); });
}

// The verified backup `written` copied under its own name into `folder`, which is
// not made when missing (a drive not plugged in), and verified there.
QString copyBackup(const WrittenBackup& written, const QString& folder) {
    if (!QFileInfo(folder).isDir())
        throw AppError(QStringLiteral("the folder %1 is not there").arg(QDir::toNativeSeparators(folder)));
    QFile source(written.path);
    if (!source.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Could not read %1: %2").arg(QDir::toNativeSeparators(written.path), source.errorString()));
    const WrittenBackup copy{claimFileName(folder, QFileInfo(written.path).completeBaseName()), written.rowCounts};
    writeBackupFile(copy.path, [&source](QIODevice& file) {
        QByteArray piece(BackupFile::defaultPieceSize, Qt::Uninitialized);
        for (qint64 read = source.read(piece.data(), piece.size()); read != 0; read = source.read(piece.data(), piece.size())) {
            if (read < 0)
                throw AppError(source.errorString());
            for (QByteArrayView rest(piece.constData(), read); !rest.isEmpty();) {
                const qint64 done = file.write(rest.data(), rest.size());
                if (done <= 0)
                    throw AppError(file.errorString());
                rest = rest.sliced(done);
            }
        }
    });
    verify(copy);
    return copy.path;
}

// The copy's path, or why it was not made.
struct SecondCopy {
    std::optional<QString> path;
    std::optional<QString> failure;
};

QFuture<SecondCopy> copyInBackground(WrittenBackup written, QString folder) {
    return QtConcurrent::run([written = std::move(written), folder = std::move(folder)] {
        try {
            return SecondCopy{copyBackup(written, folder), std::nullopt};
        } catch (const std::exception& error) {
            return SecondCopy{std::nullopt, QString::fromUtf8(error.what())};
        }
    });
}

QFuture<CheckedBackup> readInBackground(QString path, const BackupSettings& settings) {
    return QtConcurrent::run([path = std::move(path), &settings] { return readBackupFile(path, settings); });
}

// Each row is decoded only while it is inserted.
QFuture<void> replaceInBackground(DatabaseService& database, BackupFile file, BackupService::FreeSpace freeSpace) {
    return database.write(DatabaseService::allTables, [file = std::move(file),
                                                       freeSpace = std::move(freeSpace)](SQLite::Database& db) {
        requireFreeSpace(db, file.size(), freeSpace);
        replaceTables(db, [&file](const QString& table, const RowTaker& take) {
            if (hasRows(file.type(table), table))
                file.readElements(table, take);
        });
    });
}

qint64 systemFreeSpace(const QString& folder) { return QStorageInfo(folder).bytesAvailable(); }

const QString kNameMoment = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

QStringList automaticBackupNames(const QDir& folder) {
    return folder.entryList({BackupService::namePrefix(BackupService::Kind::Automatic) + QStringLiteral("*.json")}, QDir::Files);
}

// Removes the automatic backups in `folder` that rotation does not keep on `today`.
QFuture<void> rotateInBackground(QString folder, QDate today) {
    return QtConcurrent::run([folder = std::move(folder), today] {
        const QDir dir(folder);
        QStringList names;
        QList<QDateTime> moments;
        for (const QString& name : automaticBackupNames(dir)) {
            const QDateTime moment = BackupService::momentOf(name, BackupService::Kind::Automatic);
            if (moment.isValid()) {
                names.append(name);
                moments.append(moment);
            }
        }
        for (const qsizetype index : BackupRotation::removed(moments, today))
            QFile::remove(dir.filePath(names.at(index)));
    });
}

} // namespace

QFuture<BackupDocument> BackupService::exportAllTables() const {
    return m_database.run([exportedAt = Clock::nowTimestamp()](SQLite::Database& db) {
        const BackupDocument streamed = tablesDocument(db, exportedAt);
        BackupDocument document;
        for (const QString& key : streamed.keys())
            document.append(key, streamed.value(key));
        return document;
    });
}

QFuture<void> BackupService::replaceAllTables(QJsonObject document) const {
    return m_database.write(DatabaseService::allTables, [document = std::move(document)](SQLite::Database& db) {
        requireTables(document);
        replaceTables(db, [&document](const QString& table, const RowTaker& take) {
            const QJsonValue rows = document.value(table);
            if (hasRows(rows.type(), table)) {
                for (const QJsonValue& row : rows.toArray())
                    take(row);
            }
        });
    });
}

BackupService::BackupService(DatabaseService& database) : m_database(database), m_freeSpace(systemFreeSpace) {}

QString BackupService::makeBackupsFolder() const {
    return m_database.documents().makeFolder(QStringLiteral("Tessaloran/backups"));
}

QString BackupService::makeFolder(Kind kind) const {
    return kind == Kind::Manual ? makeBackupsFolder() : m_database.documents().makeFolder(kAutomaticFolder);
}

QString BackupService::namePrefix(Kind kind) {
    switch (kind) {
    case Kind::Automatic:
        return QStringLiteral("tessaloran_auto_");
    case Kind::RestorePoint:
        return QStringLiteral("tessaloran_restore_point_");
    case Kind::Manual:
        break;
    }
    return QStringLiteral("tessaloran_backup_");
}

QDateTime BackupService::momentOf(const QString& fileName, Kind kind) {
    const QString prefix = namePrefix(kind);
    if (!fileName.startsWith(prefix) || !fileName.endsWith(QStringLiteral(".json")))
        return {};
    const QString stamp = fileName.sliced(prefix.size(), fileName.size() - prefix.size() - 5);
    const qsizetype taken = stamp.indexOf(u'-', kNameMoment.size());
    bool numbered = taken < 0;
    if (!numbered)
        stamp.sliced(taken + 1).toInt(&numbered);
    if (!numbered)
        return {};
    return QLocale::c().toDateTime(stamp.left(taken < 0 ? stamp.size() : taken), kNameMoment);
}

bool BackupService::hasAutomaticBackupOf(QDate day) const {
    const QString folder = m_database.documents().path() + u'/' + kAutomaticFolder;
    const QStringList names = automaticBackupNames(QDir(folder));
    return std::any_of(names.cbegin(), names.cend(),
                       [day](const QString& name) { return momentOf(name, Kind::Automatic).date() == day; });
}

QCoro::Task<BackupService::CreatedBackup> BackupService::createBackup(BackupSettings& store, Kind kind) const {
    const LocalTimestamp exportedAt = Clock::nowTimestamp();
    QByteArray settings = encodeSettings(store.exportSettings());
    QString folder = makeFolder(kind);
    QString stem = namePrefix(kind) + Clock::now().toString(kNameMoment);
    const WrittenBackup written =
        co_await writeInBackground(m_database, exportedAt, std::move(settings), std::move(folder), std::move(stem));
    co_await verifyInBackground(written);
    const QString path = written.path;
    if (kind == Kind::Automatic)
        co_await rotateInBackground(QFileInfo(path).path(), Clock::now().date());
    // A restore point holds what the user is replacing, not a backup they made.
    if (kind == Kind::RestorePoint)
        co_return CreatedBackup{.path = path};
    CreatedBackup created{.path = path};
    if (QString secondFolder = store.secondBackupFolder(); !secondFolder.isEmpty()) {
        const SecondCopy copy = co_await copyInBackground(written, std::move(secondFolder));
        created.copy = copy.path;
        created.copyFailure = copy.failure;
    }
    try {
        co_await store.setLastBackup(Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    } catch (const std::exception& error) {
        created.warning = QStringLiteral("The backup is complete, but its time could not be recorded: ")
                          + QString::fromUtf8(error.what());
    }
    co_return created;
}

QCoro::Task<QString> BackupService::restoreBackup(QString path, BackupSettings& settings) const {
    CheckedBackup backup = co_await readInBackground(path, settings);
    // The records are replaced only when the settings that go with them can be saved too.
    settings.requireWritable();
    const QString restorePoint = co_await writeRestorePoint(settings);
    co_await replaceInBackground(m_database, backup.file, m_freeSpace);
    if (backup.settings)
        co_await settings.importSettings(*backup.settings);
    co_return restorePoint;
}

QCoro::Task<QString> BackupService::deleteAllRecords(BackupSettings& settings) const {
    const QString restorePoint = co_await writeRestorePoint(settings);
    co_await m_database.clearAllData();
    co_return restorePoint;
}

QCoro::Task<QString> BackupService::writeRestorePoint(BackupSettings& settings) const {
    try {
        const CreatedBackup created = co_await createBackup(settings, Kind::RestorePoint);
        co_return created.path;
    } catch (const std::exception& error) {
        throw AppError(QStringLiteral("The restore point could not be written, so nothing was replaced: ")
                       + QString::fromUtf8(error.what()));
    }
}
