#pragma once

#include <QString>

#include <sqlite3.h>

class DatabaseService;

// The generated data set the benchmarks read, named by TESSALORAN_BENCH_DOCUMENTS.
namespace BenchDataSet {

// The Documents folder of the data set; empty when the variable is not set.
QString documentsFolder();
// The program's database service on the data set, opened once.
DatabaseService& database();
// A second, read-only connection to the same file for the floors.
sqlite3* bareConnection();
// Waits until the lists a controller let go of are freed: they are freed on other
// threads, and that work must not be counted in the next timed load.
void waitForFreedLists();

} // namespace BenchDataSet
