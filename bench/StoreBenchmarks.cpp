// In-process cost of the store's queries against the floor of the same SQL run
// through bare sqlite3_prepare/sqlite3_step reading every column. Each pair runs
// in one process, and the ratios are printed with their targets at the end.
//
// TESSALORAN_BENCH_DOCUMENTS names the Documents folder of the generated data set.
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/Patient.h"
#include "data/Records.h"

#include "BenchDataSet.h"
#include "RatioReporter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

// Runs `sql` with text arguments and touches every column of every row.
std::int64_t floorQuery(const char* sql, std::initializer_list<QByteArray> arguments) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(BenchDataSet::bareConnection(), sql, -1, &statement, nullptr);
    int index = 1;
    for (const QByteArray& argument : arguments)
        sqlite3_bind_text(statement, index++, argument.constData(), int(argument.size()), SQLITE_TRANSIENT);
    std::int64_t checksum = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(statement, i) == SQLITE_INTEGER) {
                checksum += sqlite3_column_int64(statement, i);
            } else {
                const unsigned char* text = sqlite3_column_text(statement, i);
                checksum += sqlite3_column_bytes(statement, i) + (text ? text[0] : 0);
            }
        }
    }
    sqlite3_finalize(statement);
    return checksum;
}

const char* const kPatientsAll = "SELECT * FROM patients  ORDER BY created_at DESC";
const char* const kPatientsSearch = "SELECT * FROM patients WHERE name LIKE ? OR phone LIKE ? ORDER BY created_at DESC";
const QString kSearch = QStringLiteral("ali");

// From the call to the list of records. The store decodes the rows itself, on its
// thread, so its query alone stands for the query with the conversion. Freeing the
// list is not timed: a screen frees a list only when the next one replaces it, and
// off the interface thread.
void patientsOurs(benchmark::State& state, const QString& search) {
    for (auto _ : state) {
        Records<Patient> patients = BenchDataSet::database().patients().queryPatients(search).result();
        benchmark::DoNotOptimize(patients.list.data());
        state.PauseTiming();
        if (!patients.unreadable.isEmpty()) {
            state.SkipWithError("rows of the data set could not be read");
            break;
        }
        state.counters["rows"] = double(patients.list.size());
        patients = {};
        state.ResumeTiming();
    }
}

void BM_queryPatients_search_ours(benchmark::State& state) { patientsOurs(state, kSearch); }
void BM_queryPatients_search_floor(benchmark::State& state) {
    const QByteArray pattern = ('%' + kSearch + '%').toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(floorQuery(kPatientsSearch, {pattern, pattern}));
}
void BM_queryPatients_all_ours(benchmark::State& state) { patientsOurs(state, {}); }
void BM_queryPatients_all_floor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(floorQuery(kPatientsAll, {}));
}

void BM_monthlyReport_ours(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchDataSet::database().statistics().monthlyReport(2025, 3).result());
}
void BM_monthlyReport_floor(benchmark::State& state) {
    const QList<StatisticsRepository::Count> statements = StatisticsRepository::monthlyReportStatements(2025, 3);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const StatisticsRepository::Count& statement : statements) {
            const QByteArray sql = statement.sql.toUtf8();
            sum += floorQuery(sql.constData(), {statement.arguments.at(0).toString().toUtf8(),
                                                statement.arguments.at(1).toString().toUtf8()});
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_dashboardCounts_ours(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchDataSet::database().statistics().dashboardCounts().result());
}
void BM_dashboardCounts_floor(benchmark::State& state) {
    for (auto _ : state) {
        const QByteArray today = Clock::todayText().toUtf8();
        const QByteArray monthStart = Clock::monthStartText().toUtf8();
        std::int64_t sum = floorQuery("SELECT COUNT(*) as count FROM patients", {});
        sum += floorQuery("SELECT COUNT(*) as count FROM appointments WHERE date = ?", {today});
        sum += floorQuery("SELECT COUNT(*) as count FROM prescriptions WHERE created_at >= ?", {monthStart});
        sum += floorQuery("SELECT COUNT(*) as count FROM appointments WHERE created_at >= ?", {monthStart});
        benchmark::DoNotOptimize(sum);
    }
}

// The pairs, in the order they run: floor first, then the store.
struct Pair {
    const char* name;
    void (*floor)(benchmark::State&);
    void (*ours)(benchmark::State&);
    double target;
};
const Pair kPairs[] = {
    {"queryPatients, search \"ali\"", BM_queryPatients_search_floor, BM_queryPatients_search_ours, 2.0},
    {"queryPatients, no search", BM_queryPatients_all_floor, BM_queryPatients_all_ours, 2.0},
    {"monthlyReport(2025, 3)", BM_monthlyReport_floor, BM_monthlyReport_ours, 1.2},
    {"dashboardCounts", BM_dashboardCounts_floor, BM_dashboardCounts_ours, 1.2},
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (BenchDataSet::documentsFolder().isEmpty()) {
        std::fprintf(stderr, "Set TESSALORAN_BENCH_DOCUMENTS to the Documents folder of the data set.\n");
        return 2;
    }
    // The data set is centred on June 2025; "today" is fixed so the counts are real work.
    Clock::setFixed(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    BenchDataSet::database().patients().queryPatientById(QStringLiteral("warm-up")).waitForFinished();

    for (const Pair& pair : kPairs) {
        for (auto [suffix, function] : {std::pair("floor", pair.floor), std::pair("ours", pair.ours)}) {
            RatioReporter::configure(
                benchmark::RegisterBenchmark((std::string(pair.name) + " / " + suffix).c_str(), function));
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-30s %10s %10s %7s %10s %10s %7s %7s\n", "in-process ratio", "floor cpu", "store cpu", "ratio",
                "floor wall", "store wall", "ratio", "target");
    bool met = true;
    for (const Pair& pair : kPairs) {
        const std::string floor = std::string(pair.name) + " / floor";
        const std::string ours = std::string(pair.name) + " / ours";
        const double cpuRatio = reporter.cpuMs[ours] / reporter.cpuMs[floor];
        const double wallRatio = reporter.wallMs[ours] / reporter.wallMs[floor];
        met = met && cpuRatio <= pair.target;
        std::printf("%-30s %8.1fms %8.1fms %7.2f %8.1fms %8.1fms %7.2f %7.1f%s\n", pair.name,
                    reporter.cpuMs[floor], reporter.cpuMs[ours], cpuRatio, reporter.wallMs[floor], reporter.wallMs[ours],
                    wallRatio, pair.target,
                    cpuRatio <= pair.target ? "" : "  NOT MET");
    }
    return met ? 0 : 1;
}
