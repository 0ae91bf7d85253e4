#include "data/DatabaseService.h"

#include "data/DatabaseSchema.h"
#include "data/RowStatements.h"

#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Transaction.h>

#include <sqlite3.h>

namespace {

// How long a write waits for a lock another program holds (a backup in progress).
constexpr int kBusyTimeoutMs = 5000;
// How often the file is asked whether another program has written to it.
constexpr int kWatchIntervalMs = 2000;
// How many of SQLite's steps a yielding read takes between looks at the queue: a
// few microseconds of work.
constexpr int kStepsBetweenLooks = 1000;

} // namespace

DatabaseService::DatabaseService(DocumentsFolder documents) : m_documents(std::move(documents)) {
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1); // the one database thread lives as long as the service
    m_watch.setInterval(kWatchIntervalMs);
    connect(&m_watch, &QTimer::timeout, this, &DatabaseService::watchOtherPrograms);
    m_watch.start();
}

DatabaseService::~DatabaseService() { m_pool.waitForDone(); }

DatabaseService& DatabaseService::instance() {
    // Lives until the process ends; the connection is never closed.
    static DatabaseService* service = new DatabaseService;
    return *service;
}

namespace {

const QString kClinicFolder = QStringLiteral("Tessaloran");
const QString kFileName = QStringLiteral("tessaloran.db");

} // namespace

SQLite::Database& DatabaseService::database() {
    if (m_database)
        return *m_database;
    m_file = QDir(m_documents.makeFolder(kClinicFolder)).filePath(kFileName);
    try {
        // Only the database thread uses the connection, so SQLite need not lock it on every call.
        auto db = std::make_unique<SQLite::Database>(m_file.toStdString(),
                                                     SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
                                                     kBusyTimeoutMs);
        PatientRepository::prepareConnection(db->getHandle());
        DatabaseSchema::prepare(*db);
        sqlite3_progress_handler(db->getHandle(), kStepsBetweenLooks, &DatabaseService::giveWay, this);
        m_dataVersion = db->execAndGet("PRAGMA data_version").getInt();
        m_database = std::move(db);
    } catch (const std::exception& error) {
        // SQLite's own text alone ("file is not a database") does not say which file.
        throw AppError(QStringLiteral("The clinic database %1 could not be opened: %2")
                           .arg(QDir::toNativeSeparators(m_file), QString::fromUtf8(error.what())));
    }
    return *m_database;
}

SQLite::Statement& DatabaseService::keptStatement(const char* sql) {
    const auto kept = m_keptStatements.find(sql);
    if (kept == m_keptStatements.end()) {
        // Kept only once prepared: a statement that fails to prepare is not there.
        auto prepared = std::make_unique<SQLite::Statement>(database(), sql);
        return *m_keptStatements.emplace(sql, std::move(prepared)).first->second;
    }
    // A failed step of the last use is not this use's failure.
    kept->second->tryReset();
    kept->second->clearBindings();
    return *kept->second;
}

void DatabaseService::runJob(const std::function<void(SQLite::Database&)>& job) {
    try {
        job(database());
    } catch (const SQLite::Exception& error) {
        // A kept statement that failed or gave way midway would hold the file's read
        // lock until its next use: another program could not write meanwhile.
        for (auto& kept : m_keptStatements)
            kept.second->tryReset();
        if (error.getExtendedErrorCode() != SQLITE_READONLY_DBMOVED)
            throw;
        // Its first write failed, so the job changed nothing and can run again.
        writeBackToItsPlace();
        job(database());
    }
}

void DatabaseService::writeBackToItsPlace() {
    const QString file = QDir(m_documents.makeFolder(kClinicFolder)).filePath(kFileName);
    if (QFileInfo::exists(file)) {
        throw AppError(QStringLiteral("The clinic database %1 was replaced while Tessaloran was running; nothing was "
                                      "saved. Restart Tessaloran to use the file now there.")
                           .arg(QDir::toNativeSeparators(file)));
    }
    try {
        // VACUUM INTO refuses a file that exists, so nothing that appeared meanwhile is overwritten.
        SQLite::Statement copy(*m_database, "VACUUM INTO ?");
        copy.bind(1, file.toStdString());
        copy.exec();
    } catch (const SQLite::Exception& error) {
        throw AppError(QStringLiteral("The clinic database %1 was deleted while Tessaloran was running and could not "
                                      "be written again: %2")
                           .arg(QDir::toNativeSeparators(file), QString::fromUtf8(error.what())));
    }
    m_keptStatements.clear();
    m_database.reset();
}

int DatabaseService::giveWay(void* service) {
    const auto* self = static_cast<const DatabaseService*>(service);
    return self->m_yielding && self->m_waiting.load() > 0 ? 1 : 0;
}

void DatabaseService::start(std::function<void(SQLite::Database&)> job, std::function<void(std::exception_ptr)> done,
                            Yields yields) {
    ++m_waiting;
    m_pool.start([this, job = std::move(job), done = std::move(done), yields] {
        --m_waiting;
        std::exception_ptr thrown;
        m_yielding = yields == Yields::Yes;
        try {
            runJob(job);
        } catch (const AppError&) {
            thrown = std::current_exception();
        } catch (const SQLite::Exception& error) {
            thrown = m_yielding && error.getErrorCode() == SQLITE_INTERRUPT ? std::make_exception_ptr(Interrupted())
                                                                             : std::make_exception_ptr(failure(error));
        } catch (const std::exception& error) {
            thrown = std::make_exception_ptr(AppError(QString::fromUtf8(error.what())));
        }
        m_yielding = false;
        done(thrown);
    });
}

AppError DatabaseService::failure(const SQLite::Exception& error) const {
    const QString text = QString::fromUtf8(error.what());
    // A file found damaged after it opened is named too, as at its opening; any
    // other failure (a constraint, a missing column) is the statement's own.
    const int code = error.getErrorCode() & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        return AppError(QStringLiteral("The clinic database %1 could not be read: %2").arg(QDir::toNativeSeparators(m_file), text));
    return AppError(text);
}

void DatabaseService::watchOtherPrograms() {
    m_pool.start([this] {
        // A store that has not opened its file yet has shown nothing to refresh.
        if (!m_database)
            return;
        try {
            // Changes with every commit by another connection, never with our own.
            const int version = m_database->execAndGet("PRAGMA data_version").getInt();
            const bool changedElsewhere = version != m_dataVersion;
            m_dataVersion = version;
            if (changedElsewhere)
                emit changed(allTables);
        } catch (const std::exception&) {
            // A file held by another program is asked again at the next look.
        }
    });
}

QFuture<void> DatabaseService::clearAllData() {
    return write(allTables, [](SQLite::Database& db) {
        SQLite::Transaction transaction(db);
        DatabaseSchema::deleteAllRecords(db);
        transaction.commit();
    });
}
