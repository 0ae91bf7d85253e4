#include "data/DatabaseService.h"

#include "data/DatabaseSchema.h"
#include "data/RowStatements.h"

#include <QDir>

#include <SQLiteCpp/Transaction.h>

DatabaseService::DatabaseService(DocumentsFolder documents) : m_documents(std::move(documents)) {
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1); // the one database thread lives as long as the service
}

DatabaseService::~DatabaseService() { m_pool.waitForDone(); }

DatabaseService& DatabaseService::instance() {
    // Lives until the process ends; the connection is never closed.
    static DatabaseService* service = new DatabaseService;
    return *service;
}

SQLite::Database& DatabaseService::database() {
    if (m_database)
        return *m_database;
    const QString folder = m_documents.makeFolder(QStringLiteral("Tessaloran"));
    const QString file = QDir(folder).filePath(QStringLiteral("tessaloran.db"));
    // Only the database thread uses the connection, so SQLite need not lock it on every call.
    auto db = std::make_unique<SQLite::Database>(file.toStdString(),
                                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX);
    DatabaseSchema::prepare(*db);
    m_database = std::move(db);
    return *m_database;
}

QFuture<void> DatabaseService::clearAllData() {
    return run([](SQLite::Database& db) {
        SQLite::Transaction transaction(db);
        RowStatements::deleteRows(db, QStringLiteral("appointments"));
        RowStatements::deleteRows(db, QStringLiteral("prescriptions"));
        RowStatements::deleteRows(db, QStringLiteral("patients"));
        transaction.commit();
    });
}
