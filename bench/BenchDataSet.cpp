/*
 * Gives the benchmarks two ways into one data set: the program's own service, and a bare SQLite
 * handle on the same file. statementsOf traces the SQL that a call runs through the service, and
 * readKept replays those texts on the bare handle, which yields the floor time. The service and
 * the handle are opened on first use and kept until the process ends, as are the statements
 * readKept prepares.
 */
#include "BenchDataSet.h"

#include "data/DatabaseService.h"
#include "data/DocumentsFolder.h"
#include "data/PatientRepository.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QThreadPool>
#include <QtGlobal>

#include <SQLiteCpp/Database.h>

#include <map>

namespace BenchDataSet {

namespace {

// Placeholders are numbered from 1, in list order. SQLITE_TRANSIENT makes SQLite copy the bytes,
// because `text` is gone before the statement is stepped.
void bindAll(sqlite3_stmt* statement, const QVariantList& arguments) {
    int index = 1;
    for (const QVariant& argument : arguments) {
        if (argument.typeId() == QMetaType::QString) {
            const QByteArray text = argument.toString().toUtf8();
            sqlite3_bind_text(statement, index++, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            // Whatever is not a QString is bound as a whole number, so a null variant becomes 0.
            sqlite3_bind_int64(statement, index++, argument.toLongLong());
        }
    }
}

// The sum only proves that every value was fetched: a row holding 7 and "abc" adds 7, then 3 bytes
// plus 97 for the "a", 107 in all.
std::int64_t stepAll(sqlite3_stmt* statement) {
    std::int64_t touched = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(statement, i) == SQLITE_INTEGER) {
                touched += sqlite3_column_int64(statement, i);
            } else {
                // Text is asked for before its size, so the size is that of the UTF-8 form; a NULL
                // column gives a null pointer and adds 0.
                const unsigned char* text = sqlite3_column_text(statement, i);
                touched += sqlite3_column_bytes(statement, i) + (text ? text[0] : 0);
            }
        }
    }
    return touched;
}

// The caller owns the statement. A failure ends the process, so no floor is timed on SQL that did
// not compile.
sqlite3_stmt* prepare(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(bareConnection(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        qFatal("cannot prepare %s: %s", qPrintable(sql), sqlite3_errmsg(bareConnection()));
    return statement;
}

} // namespace

QString documentsFolder() { return qEnvironmentVariable("TESSALORAN_BENCH_DOCUMENTS"); }

DatabaseService& database() {
    // The folder is read only at the first call, so the variable must have its final value by
    // then, as the chart benchmark ensures for its copy.
    static DatabaseService* service = new DatabaseService(DocumentsFolder::at(documentsFolder()));
    return *service;
}

sqlite3* bareConnection() {
    static sqlite3* db = [] {
        sqlite3* handle = nullptr;
        const QByteArray path = QDir(documentsFolder()).filePath(QStringLiteral("Tessaloran/tessaloran.db")).toUtf8();
        if (sqlite3_open_v2(path.constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            qFatal("cannot open %s", path.constData());
        PatientRepository::prepareConnection(handle);
        return handle;
    }();
    return db;
}

// Prepares and finalizes each time, so compiling the SQL counts in its time, unlike readKept.
std::int64_t readAll(const QString& sql, const QVariantList& arguments) {
    sqlite3_stmt* statement = prepare(sql);
    bindAll(statement, arguments);
    const std::int64_t touched = stepAll(statement);
    sqlite3_finalize(statement);
    return touched;
}

QStringList statementsOf(const std::function<void()>& call) {
    QStringList statements;
    const auto noteStatement = [](unsigned, void* list, void* statement, void*) -> int {
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        const QString text = QString::fromUtf8(sql);
        sqlite3_free(sql);
        // Not the statements SQLite runs within them ("-- " before them: those of the
        // search index), nor the store's look at whether another program wrote.
        if (!text.startsWith(QStringLiteral("--")) && !text.startsWith(QStringLiteral("PRAGMA")))
            static_cast<QStringList*>(list)->append(text);
        return 0;
    };
    // Once before: what a first use reads once (the search index's settings) is not the call's.
    call();
    database()
        .run([&](SQLite::Database& db) { sqlite3_trace_v2(db.getHandle(), SQLITE_TRACE_STMT, noteStatement, &statements); })
        .waitForFinished();
    call();
    // Tracing stops before the return because the callback holds a pointer to the local
    // `statements`.
    database().run([](SQLite::Database& db) { sqlite3_trace_v2(db.getHandle(), 0, nullptr, nullptr); }).waitForFinished();
    return statements;
}

std::int64_t readKept(const QStringList& statements) {
    static std::map<QString, sqlite3_stmt*> kept;
    std::int64_t touched = 0;
    for (const QString& sql : statements) {
        // A new text gets a null entry here, filled just below; a text listed twice runs twice on
        // one statement.
        sqlite3_stmt*& statement = kept[sql];
        if (!statement)
            statement = prepare(sql);
        touched += stepAll(statement);
        sqlite3_reset(statement);
    }
    return touched;
}

// No row and a NULL value both give 0.
qint64 readNumber(const QString& sql, const QVariantList& arguments) {
    sqlite3_stmt* statement = prepare(sql);
    bindAll(statement, arguments);
    const qint64 number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return number;
}

void waitForFreedLists() {
    // An awaited read's future is let go of by a watcher deleted later: without this,
    // the next timed load's event loop would free the last list on the interface thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A list model frees the list it lets go of on the global pool.
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace BenchDataSet
