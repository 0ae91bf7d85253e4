// The floor of the restore: runs the SQL file FILE on the clinic file DATABASE through
// bare SQLite, each statement once its lines are complete, as the sqlite3 shell does,
// with the program's search functions registered: the search index's triggers call
// them, and a shell without them cannot insert a patient (bench/round-trip uses it to
// write one too).
//
// Usage: tessaloran_sql_floor DATABASE FILE
#include "data/PatientRepository.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: tessaloran_sql_floor DATABASE FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    sqlite3* db = nullptr;
    if (!file.open(QIODevice::ReadOnly) || sqlite3_open(argv[1], &db) != SQLITE_OK) {
        std::fprintf(stderr, "cannot read %s or open %s\n", argv[2], argv[1]);
        return 1;
    }
    PatientRepository::prepareConnection(db);
    QByteArray statement;
    while (!file.atEnd()) {
        statement += file.readLine();
        if (!sqlite3_complete(statement.constData()))
            continue;
        char* error = nullptr;
        if (sqlite3_exec(db, statement.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", error);
            return 1;
        }
        statement.clear();
    }
    return sqlite3_close(db) == SQLITE_OK ? 0 : 1;
}
