#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <sqlite3.h>

#include <cstdint>
#include <functional>

class DatabaseService;

// The generated data set the benchmarks read, named by TESSALORAN_BENCH_DOCUMENTS.
namespace BenchDataSet {

// The name the generator gives to three patients and to no other, whatever the size:
// a rare search finds as many in every data set.
inline constexpr char kRarePatientName[] = "Zubaida Qurashi";

// The Documents folder of the data set; empty when the variable is not set.
QString documentsFolder();
// The program's database service on the data set, opened once.
DatabaseService& database();
// A second, read-only connection to the same file for the floors, with the program's
// search functions (the same SQL needs them).
sqlite3* bareConnection();
// A floor: runs `sql` on the bare connection with its arguments (texts and whole
// numbers) and touches every column of every row; returns what it touched.
std::int64_t readAll(const QString& sql, const QVariantList& arguments = {});
// The statements the program's connection ran during `call` (which waits for the
// work it starts), as SQLite expands them with their values, in order: a floor runs
// the program's own SQL, so it never drifts from it. `call` runs twice, the first
// time untraced.
QStringList statementsOf(const std::function<void()>& call);
// The floor of a read the program asks again and again: runs `statements` on the
// bare connection, each prepared once and kept, touching every column of every row.
std::int64_t readKept(const QStringList& statements);
// The whole number in the first column of the first row of `sql` on the bare connection.
qint64 readNumber(const QString& sql, const QVariantList& arguments = {});
// Waits until the lists a controller let go of are freed: they are freed on other
// threads, and that work must not be counted in the next timed load.
void waitForFreedLists();

} // namespace BenchDataSet
