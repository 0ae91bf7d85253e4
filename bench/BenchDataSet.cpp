#include "BenchDataSet.h"

#include "data/DatabaseService.h"
#include "data/DocumentsFolder.h"
#include "data/RowConversion.h"

#include <QDir>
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
    RowConversion::thread().waitForDone();
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace BenchDataSet
