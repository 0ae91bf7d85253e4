// The appointments page on the data set (300,000 appointments, 100,000 patients):
// - loadAppointments for the busiest day and loadAllAppointments, from the call to
//   the published list (list model included; the controller's `showDay` and
//   `showAll` are what they became), against the floor of the same SQL through bare
//   sqlite3_prepare/sqlite3_step reading every column (target: at most 2.0 times
//   the floor);
// - the form's patient field: from a typed letter to the published suggestions,
//   against the floor of the same limited search (the same SQL and match
//   function) through bare SQLite (target 2.0); a plain LIKE of the same rows is
//   printed beside it, for what the Arabic-aware match itself costs;
// - the query plan of the day filter (the date index, no scan of appointments);
// - the resident memory of the page with every appointment listed, above the same
//   page on an empty clinic (target: at most 1.0 KB an appointment).
//
// TESSALORAN_BENCH_DOCUMENTS=... tessaloran_appointments_bench (bench/run makes the data set)
#include "app/ShellDriver.h"
#include "app/StartUp.h"
#include "core/BlockingWait.h"
#include "data/DatabaseService.h"
#include "data/PatientRepository.h"
#include "features/appointments/AppointmentsController.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/common/PatientSuggestions.h"

#include "BenchDataSet.h"
#include "RatioReporter.h"
#include "ResidentMemory.h"

#include <QApplication>
#include <QCoroTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Runs `sql` with text arguments and an optional integer last argument, touching
// every column of every row.
std::int64_t bareQuery(const char* sql, const QList<QByteArray>& texts, int limit = 0) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(BenchDataSet::bareConnection(), sql, -1, &statement, nullptr);
    int index = 1;
    for (const QByteArray& text : texts)
        sqlite3_bind_text(statement, index++, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    if (limit > 0)
        sqlite3_bind_int(statement, index, limit);
    std::int64_t touched = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            touched += sqlite3_column_bytes(statement, i) + (text ? text[0] : 0);
        }
    }
    sqlite3_finalize(statement);
    return touched;
}

QStringList bareColumn(const char* sql, int column) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(BenchDataSet::bareConnection(), sql, -1, &statement, nullptr);
    QStringList values;
    while (sqlite3_step(statement) == SQLITE_ROW)
        values.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
    sqlite3_finalize(statement);
    return values;
}

const QByteArray& busiestDay() {
    static const QByteArray day =
        bareColumn("SELECT date, COUNT(*) FROM appointments GROUP BY date ORDER BY 2 DESC LIMIT 1", 0).value(0).toUtf8();
    return day;
}

// The store's statements: each appointment with its patient's current name.
const QByteArray kSelect = "SELECT a.id, a.patient_id, COALESCE(p.name, a.patient_name) AS patient_name, "
                           "a.date, a.time, a.duration_minutes, a.type, a.status, a.notes, a.created_at "
                           "FROM appointments a LEFT JOIN patients p ON p.id = a.patient_id ";
const QByteArray kDaySql = kSelect + "WHERE a.date = ? ORDER BY a.date ASC, a.time ASC";
const QByteArray kAllSql = kSelect + "ORDER BY a.date ASC, a.time ASC";
constexpr const char* kChoicesSql =
    "SELECT id, name, phone FROM patients WHERE patient_matches(name, phone, ?) ORDER BY created_at DESC LIMIT ?";
constexpr const char* kChoicesLikeSql =
    "SELECT id, name, phone FROM patients WHERE name LIKE ? OR phone LIKE ? ORDER BY created_at DESC LIMIT ?";

void dayFloor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bareQuery(kDaySql.constData(), {busiestDay()}));
}

void allFloor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bareQuery(kAllSql.constData(), {}));
}

void suggestionsFloor(benchmark::State& state) {
    static const bool prepared = (PatientRepository::prepareConnection(BenchDataSet::bareConnection()), true);
    benchmark::DoNotOptimize(prepared);
    for (auto _ : state)
        benchmark::DoNotOptimize(bareQuery(kChoicesSql, {"a"}, PatientSuggestions::defaultLimit));
}

void suggestionsLikeFloor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bareQuery(kChoicesLikeSql, {"%a%", "%a%"}, PatientSuggestions::defaultLimit));
}

// A new controller each time, as a new page has, so every load publishes a new list.
// Made outside QML, it starts no load of its own.
template <typename Load>
void controllerOurs(benchmark::State& state, Load load) {
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = std::make_unique<AppointmentsController>(BenchDataSet::database());
        state.ResumeTiming();
        blockingWait(load(*controller));
        state.PauseTiming();
        if (!controller->loadError().isEmpty()) {
            state.SkipWithError("the appointments could not be read");
            break;
        }
        state.counters["rows"] = controller->count();
        controller.reset();
        BenchDataSet::waitForFreedLists();
        state.ResumeTiming();
    }
}

void dayOurs(benchmark::State& state) {
    controllerOurs(state, [](AppointmentsController& c) { return c.showDay(QString::fromUtf8(busiestDay())); });
}

void allOurs(benchmark::State& state) {
    controllerOurs(state, [](AppointmentsController& c) { return c.showAll(); });
}

// The field as the form has it: the newest patients shown, then a letter typed.
void suggestionsOurs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto suggestions = std::make_unique<PatientSuggestions>(BenchDataSet::database());
        blockingWait(suggestions->search(QString()));
        state.ResumeTiming();
        blockingWait(suggestions->search(QStringLiteral("a")));
        state.PauseTiming();
        state.counters["rows"] = suggestions->count();
        suggestions.reset();
        BenchDataSet::waitForFreedLists();
        state.ResumeTiming();
    }
}

struct Pair {
    const char* name;
    void (*floor)(benchmark::State&);
    void (*ours)(benchmark::State&);
};
const Pair kPairs[] = {
    {"loadAppointments(busiest day)", dayFloor, dayOurs},
    {"loadAllAppointments()", allFloor, allOurs},
    {"patient field, \"a\" typed", suggestionsFloor, suggestionsOurs},
};
constexpr const char* kLikeFloorName = "patient field, \"a\" typed / plain LIKE";
constexpr double kTimeTarget = 2.0;

bool reportTimes(int argc, char** argv) {
    for (const Pair& pair : kPairs) {
        const std::string name = pair.name;
        RatioReporter::configure(benchmark::RegisterBenchmark((name + " / floor").c_str(), pair.floor));
        RatioReporter::configure(benchmark::RegisterBenchmark((name + " / ours").c_str(), pair.ours));
    }
    RatioReporter::configure(benchmark::RegisterBenchmark(kLikeFloorName, suggestionsLikeFloor));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nbusiest day %s\n%-36s %10s %10s %6s %10s %10s %6s %7s\n", busiestDay().constData(), "time ratio",
                "floor wall", "ours wall", "ratio", "floor cpu", "ours cpu", "ratio", "target");
    bool met = true;
    for (const Pair& pair : kPairs) {
        const std::string floor = std::string(pair.name) + " / floor";
        const std::string ours = std::string(pair.name) + " / ours";
        const double wallRatio = reporter.wallMs[ours] / reporter.wallMs[floor];
        const double cpuRatio = reporter.cpuMs[ours] / reporter.cpuMs[floor];
        const bool pairMet = wallRatio <= kTimeTarget && cpuRatio <= kTimeTarget;
        met = met && pairMet;
        std::printf("%-36s %8.1fms %8.1fms %6.2f %8.1fms %8.1fms %6.2f %7.1f%s\n", pair.name, reporter.wallMs[floor],
                    reporter.wallMs[ours], wallRatio, reporter.cpuMs[floor], reporter.cpuMs[ours], cpuRatio,
                    kTimeTarget, pairMet ? "" : "  NOT MET");
    }
    const std::string fieldOurs = std::string(kPairs[2].name) + " / ours";
    std::printf("patient field against a plain LIKE of the same rows (no target): %.3f ms cpu, ratio %.2f\n",
                reporter.cpuMs[kLikeFloorName], reporter.cpuMs[fieldOurs] / reporter.cpuMs[kLikeFloorName]);
    return met;
}

// Neither table may be scanned: the day by its index, each patient by its id.
bool reportQueryPlan() {
    const QStringList plan = bareColumn(("EXPLAIN QUERY PLAN " + kDaySql).constData(), 3);
    const auto scans = [](const QString& step) { return step.startsWith(QStringLiteral("SCAN ")); };
    const bool indexed = !plan.filter(QStringLiteral("idx_appointments_date")).isEmpty()
                         && std::none_of(plan.begin(), plan.end(), scans);
    std::printf("\nday filter query plan: %s%s\n", qPrintable(plan.join(QStringLiteral("; "))),
                indexed ? "" : "  NOT MET (full scan)");
    return indexed;
}

QCoro::Task<> pause(int ms) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

// Child mode: the appointments page of the clinic in TESSALORAN_DOCUMENTS_DIR,
// offscreen, with every appointment listed; prints its resident KiB and the count.
QCoro::Task<std::pair<qint64, int>> measurePage(QQuickWindow* window) {
    ShellDriver driver(window);
    if (!co_await driver.waitForPageReady(300000))
        co_return std::pair<qint64, int>{-1, -1};
    co_await pause(3000);
    auto* controller = window->findChild<AppointmentsController*>();
    co_return std::pair<qint64, int>{residentKib(), controller ? controller->count() : -1};
}

int runPage() {
    StartUp::prepareServices(std::make_unique<MemoryPreferenceStore>());
    QQmlApplicationEngine engine;
    QQuickWindow* window = StartUp::loadRoot(engine, {.skipSplash = true, .initialPage = 3});
    StartUp::applyWindowOptions(window);
    window->show();
    const auto [kib, count] = blockingWait(measurePage(window));
    std::printf("%lld %d\n", kib, count);
    return kib < 0 ? 1 : 0;
}

std::pair<qint64, int> pageFigures(const QString& documents) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALORAN_DOCUMENTS_DIR"), documents);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--page")});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return {-1, -1};
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return {-1, -1};
    return {fields[0].toLongLong(), fields[1].toInt()};
}

bool reportPage() {
    QTemporaryDir empty;
    const auto [noneKib, noneCount] = pageFigures(empty.path());
    const auto [allKib, allCount] = pageFigures(BenchDataSet::documentsFolder());
    if (noneKib < 0 || allKib < 0 || allCount <= 0 || noneCount != 0) {
        std::printf("the page could not be measured\n");
        return false;
    }
    const double bytesPerAppointment = double(allKib - noneKib) * 1024 / allCount;
    const bool met = bytesPerAppointment <= 1024;
    std::printf("\npage resident memory: empty clinic %.1f MiB, %d appointments listed %.1f MiB: %.0f bytes an "
                "appointment (target 1024)%s\n",
                noneKib / 1024.0, allCount, allKib / 1024.0, bytesPerAppointment, met ? "" : "  NOT MET");
    return met;
}

} // namespace

int main(int argc, char** argv) {
    const bool childMode = argc > 1 && qstrcmp(argv[1], "--page") == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (childMode)
        return runPage();
    if (BenchDataSet::documentsFolder().isEmpty()) {
        std::fprintf(stderr, "Set TESSALORAN_BENCH_DOCUMENTS to the Documents folder of the data set.\n");
        return 2;
    }
    const bool timesMet = reportTimes(argc, argv);
    const bool planMet = reportQueryPlan();
    const bool memoryMet = reportPage();
    return timesMet && planMet && memoryMet ? 0 : 1;
}
