// In-process cost of the store's reads against the floor of the same SQL run through
// bare SQLite reading every column: the last page of each list (where a scroll bar
// dragged to the end lands; the floor runs the statements the store ran for it, kept
// prepared), and the statistics of the dashboard and the reports. Each pair runs in one process, and
// the ratios are printed with their targets at the end.
//
// TESSALORAN_BENCH_DOCUMENTS names the Documents folder of the generated data set.
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "ui/common/RecordListModel.h"

#include "BenchDataSet.h"
#include "FloorPairs.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPageRows = RecordListModel<Patient>::pageSize;

ListWindow lastPageOf(const char* table) {
    const qint64 rows = BenchDataSet::readNumber(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table));
    return {std::max<qint64>(0, rows - kPageRows), kPageRows};
}

void BM_monthlyReport_ours(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchDataSet::database().statistics().monthlyReport(2025, 3).result());
}
void BM_monthlyReport_floor(benchmark::State& state) {
    const QList<StatisticsRepository::Count> statements = StatisticsRepository::monthlyReportStatements(2025, 3);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const StatisticsRepository::Count& statement : statements)
            sum += BenchDataSet::readAll(statement.sql, statement.arguments);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_dashboardCounts_ours(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchDataSet::database().statistics().dashboardCounts().result());
}
void BM_dashboardCounts_floor(benchmark::State& state) {
    const QList<StatisticsRepository::Count> statements =
        StatisticsRepository::dashboardStatements(Clock::todayText(), Clock::monthStartText());
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const StatisticsRepository::Count& statement : statements)
            sum += BenchDataSet::readAll(statement.sql, statement.arguments);
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (BenchDataSet::documentsFolder().isEmpty()) {
        std::fprintf(stderr, "Set TESSALORAN_BENCH_DOCUMENTS to the Documents folder of the data set.\n");
        return 2;
    }
    // The data set is centred on June 2025; "today" is fixed so the counts are real work.
    Clock::setFixed(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    DatabaseService& store = BenchDataSet::database();
    store.patients().queryPatientById(QStringLiteral("warm-up")).waitForFinished();

    const ListWindow patients = lastPageOf("patients");
    const ListWindow appointments = lastPageOf("appointments");
    const ListWindow prescriptions = lastPageOf("prescriptions");
    FloorPairs pairs;
    // Each read, and its floor: the statements the store ran for it.
    const auto addLastPage = [&pairs](std::string name, std::function<void()> read) {
        pairs.add({.name = std::move(name),
                   .floor = FloorPairs::keptReads(BenchDataSet::statementsOf(read)),
                   .ours = [read](benchmark::State& state) {
                       for (auto _ : state)
                           read();
                   }});
    };
    addLastPage("last page of every patient",
                [&] { benchmark::DoNotOptimize(store.patients().queryPatients(QString(), patients).result()); });
    addLastPage("last page of all appointments",
                [&] { benchmark::DoNotOptimize(store.appointments().queryAppointments(QString(), appointments).result()); });
    addLastPage("last page of the prescriptions",
                [&] { benchmark::DoNotOptimize(store.prescriptions().queryPrescriptions(prescriptions).result()); });
    pairs.add({.name = "monthlyReport(2025, 3)", .floor = BM_monthlyReport_floor, .ours = BM_monthlyReport_ours, .target = 1.2});
    pairs.add({.name = "dashboardCounts", .floor = BM_dashboardCounts_floor, .ours = BM_dashboardCounts_ours, .target = 1.2});
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return pairs.report(reporter) ? 0 : 1;
}
