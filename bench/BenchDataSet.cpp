#include "BenchDataSet.h"

#include "data/DatabaseService.h"
#include "data/DocumentsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QThreadPool>
#include <QtGlobal>

namespace BenchDataSet {

QString documentsFolder() { return qEnvironmentVariable("TESSALORAN_BENCH_DOCUMENTS"); }

DatabaseService& database() {
    static DatabaseService* service = new DatabaseService(DocumentsFolder::at(documentsFolder()));
    return *service;
}

sqlite3* bareConnection() {
    static sqlite3* db = [] {
        sqlite3* handle = nullptr;
        const QByteArray path = QDir(documentsFolder()).filePath(QStringLiteral("Tessaloran/tessaloran.db")).toUtf8();
        if (sqlite3_open_v2(path.constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            qFatal("cannot open %s", path.constData());
        return handle;
    }();
    return db;
}

void waitForFreedLists() {
    // An awaited read's future is let go of by a watcher deleted later: without this,
    // the next timed load's event loop would free the last list on the interface thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A list model frees the list it lets go of on the global pool.
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace BenchDataSet
