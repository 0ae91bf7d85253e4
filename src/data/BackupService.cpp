#include "data/BackupService.h"

#include "core/AppError.h"
#include "data/BackupFile.h"
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/JsonTextWriter.h"
#include "data/RowStatements.h"
#include "data/TableInserter.h"
#include "settings/AppServices.h"

#include <QCoroFuture>
#include <QDir>
#include <QJsonArray>
#include <QSaveFile>
#include <QtConcurrent>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

namespace {

const QString kPatients = QStringLiteral("patients");
const QString kPrescriptions = QStringLiteral("prescriptions");
const QString kAppointments = QStringLiteral("appointments");
const QString kSettings = QStringLiteral("settings");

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

// "version", "exported_at", "app" and the three tables, read from `db` while the
// document is written.
BackupDocument tablesDocument(SQLite::Database& db, const LocalTimestamp& exportedAt) {
    BackupDocument document;
    document.append(QStringLiteral("version"), "1");
    document.append(QStringLiteral("exported_at"), JsonTextWriter::quoted(exportedAt.toText()));
    document.append(QStringLiteral("app"), JsonTextWriter::quoted(u"Tessaloran"));
    for (const QString& table : {kPatients, kPrescriptions, kAppointments})
        document.append(table, [&db, table](const BackupDocument::Sink& sink) { encodeTable(db, table, sink); });
    return document;
}

QByteArray encodeSettings(const AppServices::SettingsList& settings) {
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
void requireImportableSettings(const QJsonValue& settings) {
    if (settings.isUndefined())
        return;
    if (!settings.isObject())
        throw AppError(QStringLiteral("The \"settings\" value of the backup is not an object"));
    AppServices::requireImportable(settings.toObject());
}

BackupFile readBackupFile(const QString& path) {
    BackupFile file = BackupFile::read(path);
    requireImportableSettings(file.value(kSettings));
    return file;
}

// In one transaction: empties the three tables and inserts the rows that
// `rowsOf(table)` gives; a failure anywhere leaves all three as they were.
void replaceTables(SQLite::Database& db, const std::function<QJsonValue(const QString&)>& rowsOf) {
    SQLite::Transaction transaction(db);
    RowStatements::deleteRows(db, kAppointments);
    RowStatements::deleteRows(db, kPrescriptions);
    RowStatements::deleteRows(db, kPatients);
    for (const QString& table : {kPatients, kPrescriptions, kAppointments}) {
        const QJsonValue rows = rowsOf(table);
        if (rows.isUndefined() || rows.isNull())
            continue;
        if (!rows.isArray())
            throw AppError(QStringLiteral("\"%1\" of the backup is not an array").arg(table));
        TableInserter inserter(db, table);
        for (const QJsonValue& element : rows.toArray()) {
            if (!element.isObject())
                throw AppError(QStringLiteral("An element of \"%1\" in the backup is not an object").arg(table));
            inserter.insert(Row::fromJson(element.toObject()));
        }
    }
    transaction.commit();
}

void writeBackupFile(const BackupDocument& document, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    try {
        document.write(file);
    } catch (const AppError& error) {
        file.cancelWriting();
        throw AppError(QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(path), error.message()));
    }
    if (!file.commit())
        throw AppError(QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

// On the database thread, the tables streamed into the file. These are plain
// functions because GCC 12 miscompiles lambdas that capture coroutine locals.
QFuture<void> writeInBackground(DatabaseService& database, LocalTimestamp exportedAt, QByteArray settings,
                                QString path) {
    return database.run([exportedAt, settings = std::move(settings), path = std::move(path)](SQLite::Database& db) {
        BackupDocument document = tablesDocument(db, exportedAt);
        document.append(kSettings, settings);
        writeBackupFile(document, path);
    });
}

QFuture<BackupFile> readInBackground(QString path) {
    return QtConcurrent::run([path = std::move(path)] { return readBackupFile(path); });
}

// Each table is decoded only while it is inserted.
QFuture<void> replaceInBackground(DatabaseService& database, BackupFile file) {
    return database.run([file = std::move(file)](SQLite::Database& db) {
        replaceTables(db, [&file](const QString& table) { return file.value(table); });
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
    return m_database.run([document = std::move(document)](SQLite::Database& db) {
        requireTables(document);
        replaceTables(db, [&document](const QString& table) { return document.value(table); });
    });
}

QCoro::Task<QString> BackupService::createBackup() const {
    const LocalTimestamp exportedAt = Clock::nowTimestamp();
    QByteArray settings = encodeSettings(AppServices::instance().exportSettings());
    const QString folder = m_database.documents().makeFolder(QStringLiteral("Tessaloran/backups"));
    const QString path = folder + QStringLiteral("/tessaloran_backup_")
                         + Clock::now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".json");
    co_await writeInBackground(m_database, exportedAt, std::move(settings), path);
    co_await AppServices::instance().setLastBackup(Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    co_return path;
}

QCoro::Task<> BackupService::restoreBackup(QString path) const {
    const BackupFile file = co_await readInBackground(path);
    co_await replaceInBackground(m_database, file);
    if (file.contains(kSettings))
        co_await AppServices::instance().importSettings(file.value(kSettings).toObject());
}
