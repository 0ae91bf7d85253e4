// The dashboard and the reports page on the data set:
// - loadReport and loadDashboard from the call to the published state (the
//   dashboard controller's `load` is what `loadDashboard` became), against the
//   floor of their own statements through bare sqlite3_prepare/sqlite3_step (target:
//   at most 1.5 times the floor) and against the statements as they were written
//   before the indexes, a LIKE on a prefix and creation times read from the whole
//   table (target: at most a tenth of that);
// - the window's first frame, opened on the dashboard, with the data set against an
//   empty clinic (target: at most 1.2 times): the dashboard must never delay it.
//
// TESSALORAN_BENCH_DOCUMENTS names the Documents folder of the generated data set
// (bench/run makes it): TESSALORAN_BENCH_DOCUMENTS=... tessaloran_dashboard_bench
#include "app/ShellDriver.h"
#include "app/StartUp.h"
#include "core/BlockingWait.h"
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "features/dashboard/DashboardController.h"
#include "features/reports/ReportsController.h"
#include "settings/MemoryPreferenceStore.h"

#include "BenchDataSet.h"
#include "FigureLog.h"
#include "RatioReporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The data set is centred on June 2025; "today" is fixed so the counts are real work.
const QDateTime kNow(QDate(2025, 6, 15), QTime(12, 0));
constexpr int kReportYear = 2025;
constexpr int kReportMonth = 3;

std::int64_t bareCounts(const QList<StatisticsRepository::Count>& statements) {
    std::int64_t sum = 0;
    for (const StatisticsRepository::Count& statement : statements)
        sum += BenchDataSet::readAll(statement.sql, statement.arguments);
    return sum;
}

// The report's statements as they were first written, as they ran before the
// indexes existed (none of them could use one then).
QList<StatisticsRepository::Count> reportAsWritten() {
    const QVariantList pattern = {QStringLiteral("%1-%2%").arg(kReportYear).arg(kReportMonth, 2, 10, QLatin1Char('0'))};
    return {
        {"SELECT COUNT(*) as count FROM patients NOT INDEXED WHERE created_at LIKE ?", pattern},
        {"SELECT COUNT(*) as count FROM prescriptions NOT INDEXED WHERE created_at LIKE ?", pattern},
        {"SELECT COUNT(*) as count FROM appointments NOT INDEXED WHERE date LIKE ?", pattern},
        {"SELECT COUNT(*) as count FROM appointments NOT INDEXED WHERE date LIKE ? AND status = 'completed'", pattern},
        {"SELECT COUNT(*) as count FROM appointments NOT INDEXED WHERE date LIKE ? AND status = 'cancelled'", pattern},
    };
}

// The dashboard's counters as they ran before the creation-time indexes existed:
// the same statements, the creation times read from the whole table.
QList<StatisticsRepository::Count> dashboardAsWritten() {
    const QVariantList monthStart = {Clock::monthStartText()};
    return {
        {"SELECT COUNT(*) as count FROM patients", {}},
        {"SELECT COUNT(*) as count FROM appointments WHERE date = ?", {Clock::todayText()}},
        {"SELECT COUNT(*) as count FROM prescriptions NOT INDEXED WHERE created_at >= ?", monthStart},
        {"SELECT COUNT(*) as count FROM appointments NOT INDEXED WHERE created_at >= ?", monthStart},
    };
}

void BM_report_asWritten(benchmark::State& state) {
    const auto statements = reportAsWritten();
    for (auto _ : state)
        benchmark::DoNotOptimize(bareCounts(statements));
}

void BM_report_floor(benchmark::State& state) {
    const auto statements = StatisticsRepository::monthlyReportStatements(kReportYear, kReportMonth);
    for (auto _ : state)
        benchmark::DoNotOptimize(bareCounts(statements));
}

// A new controller each time, as a new page has; the month is chosen as the
// selector does.
void BM_report_ours(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = std::make_unique<ReportsController>(BenchDataSet::database());
        state.ResumeTiming();
        blockingWait(controller->selectMonth(kReportMonth));
        state.PauseTiming();
        if (!controller->hasReport()) {
            state.SkipWithError("no report");
            break;
        }
        controller.reset();
        state.ResumeTiming();
    }
}

// The store's statement of today's appointments, each with its patient's current
// name, as it ran it. The "as written" figure reads it too: its target is about the
// counters.
QString g_todaySql;

std::int64_t readToday() { return BenchDataSet::readAll(g_todaySql); }

void BM_dashboard_asWritten(benchmark::State& state) {
    const auto statements = dashboardAsWritten();
    for (auto _ : state) {
        std::int64_t sum = bareCounts(statements);
        sum += BenchDataSet::readAll(StatisticsRepository::recentPatientsStatement(), {5});
        sum += readToday();
        benchmark::DoNotOptimize(sum);
    }
}

void BM_dashboard_floor(benchmark::State& state) {
    const auto statements = StatisticsRepository::dashboardStatements(Clock::todayText(), Clock::monthStartText());
    for (auto _ : state) {
        std::int64_t sum = bareCounts(statements);
        sum += BenchDataSet::readAll(StatisticsRepository::recentPatientsStatement(), {5});
        sum += readToday();
        benchmark::DoNotOptimize(sum);
    }
}

void BM_dashboard_ours(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = std::make_unique<DashboardController>(BenchDataSet::database());
        state.ResumeTiming();
        blockingWait(controller->load());
        state.PauseTiming();
        if (!controller->loadError().isEmpty()) {
            state.SkipWithError("the dashboard could not be read");
            break;
        }
        controller.reset();
        state.ResumeTiming();
    }
}

struct Figure {
    const char* name;
    void (*asWritten)(benchmark::State&);
    void (*floor)(benchmark::State&);
    void (*ours)(benchmark::State&);
};
const Figure kFigures[] = {
    {"loadReport(2025, 3)", BM_report_asWritten, BM_report_floor, BM_report_ours},
    {"loadDashboard", BM_dashboard_asWritten, BM_dashboard_floor, BM_dashboard_ours},
};
constexpr double kFloorTarget = 1.5;
constexpr double kAsWrittenTarget = 0.10;
constexpr double kFirstFrameTarget = 1.2;

bool reportTimes(int argc, char** argv) {
    g_todaySql = BenchDataSet::statementsOf([] {
                     BenchDataSet::database().statistics().todayAppointments().waitForFinished();
                 }).value(0);
    for (const Figure& figure : kFigures) {
        const std::string name = figure.name;
        RatioReporter::configure(benchmark::RegisterBenchmark((name + " / as written").c_str(), figure.asWritten));
        RatioReporter::configure(benchmark::RegisterBenchmark((name + " / floor").c_str(), figure.floor));
        RatioReporter::configure(benchmark::RegisterBenchmark((name + " / ours").c_str(), figure.ours));
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-22s %12s %10s %10s %8s %7s %12s %7s\n", "cpu time", "as written", "floor", "ours",
                "/floor", "target", "/as written", "target");
    bool met = true;
    for (const Figure& figure : kFigures) {
        const std::string name = figure.name;
        const double asWritten = reporter.cpuMs[name + " / as written"];
        const double floor = reporter.cpuMs[name + " / floor"];
        const double ours = reporter.cpuMs[name + " / ours"];
        const bool figureMet = ours <= kFloorTarget * floor && ours <= kAsWrittenTarget * asWritten;
        met = met && figureMet;
        std::printf("%-22s %10.2fms %8.2fms %8.2fms %8.2f %7.1f %12.3f %7.2f%s\n", figure.name, asWritten, floor, ours,
                    ours / floor, kFloorTarget, ours / asWritten, kAsWrittenTarget, figureMet ? "" : "  NOT MET");
        FigureLog::note(name + ", against the floor", ours / floor, "x", 0, kFloorTarget);
        FigureLog::note(name + ", against as written", ours / asWritten, "x", 0, kAsWrittenTarget);
    }
    std::printf("(wall: ");
    for (const Figure& figure : kFigures) {
        const std::string name = figure.name;
        std::printf("%s as written %.2f ms, floor %.2f ms, ours %.2f ms; ", figure.name,
                    reporter.wallMs[name + " / as written"], reporter.wallMs[name + " / floor"],
                    reporter.wallMs[name + " / ours"]);
    }
    std::printf(")\n");
    return met;
}

// Child mode: the window opened on the dashboard of the clinic in
// TESSALORAN_DOCUMENTS_DIR; prints the milliseconds from the start of main to the
// window's first frame, and to the dashboard showing its figures.
int runWindow(const QElapsedTimer& sinceStart) {
    StartUp::prepareServices(std::make_unique<MemoryPreferenceStore>());
    QQmlApplicationEngine engine;
    QQuickWindow* window = StartUp::loadRoot(engine, {.skipSplash = true, .initialPage = 0});
    StartUp::applyWindowOptions(window);
    qint64 firstFrame = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (firstFrame < 0)
            firstFrame = sinceStart.elapsed();
    });
    window->show();
    ShellDriver driver(window);
    const bool ready = blockingWait(driver.waitForPageReady(120000));
    const qint64 readyMs = sinceStart.elapsed();
    std::printf("%lld %lld\n", firstFrame, ready ? readyMs : -1);
    return firstFrame < 0 || !ready ? 1 : 0;
}

struct WindowFigures {
    qint64 firstFrameMs = -1;
    qint64 readyMs = -1;
};

WindowFigures windowFigures(const QString& documents) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALORAN_DOCUMENTS_DIR"), documents);
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window")});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return {};
    return {fields[0].toLongLong(), fields[1].toLongLong()};
}

qint64 median(QList<qint64> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

bool reportFirstFrame() {
    constexpr int kRuns = 9;
    QList<qint64> emptyFrames, dataFrames, emptyReady, dataReady;
    for (int run = 0; run < kRuns; ++run) {
        // Alternating, so a change of load on the machine falls on both alike.
        QTemporaryDir empty;
        for (const auto& [documents, frames, ready] :
             {std::tuple(empty.path(), &emptyFrames, &emptyReady), std::tuple(BenchDataSet::documentsFolder(), &dataFrames, &dataReady)}) {
            const WindowFigures figures = windowFigures(documents);
            if (figures.firstFrameMs < 0) {
                std::printf("the window could not be measured\n");
                return false;
            }
            frames->append(figures.firstFrameMs);
            ready->append(figures.readyMs);
        }
    }
    const double ratio = double(median(dataFrames)) / double(median(emptyFrames));
    const bool met = ratio <= kFirstFrameTarget;
    std::printf("\nwindow opened on the dashboard, median of %d: first frame %lld ms on an empty clinic, %lld ms with "
                "the data set: %.2f (target %.1f)%s\n",
                kRuns, median(emptyFrames), median(dataFrames), ratio, kFirstFrameTarget, met ? "" : "  NOT MET");
    FigureLog::note("first frame on the dashboard, data set against an empty clinic", ratio, "x", 0, kFirstFrameTarget);
    std::printf("dashboard showing its figures: %lld ms on an empty clinic, %lld ms with the data set\n",
                median(emptyReady), median(dataReady));
    return met;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    const bool childMode = argc > 1 && qstrcmp(argv[1], "--window") == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Clock::setFixed(kNow);
    if (childMode)
        return runWindow(sinceStart);
    if (BenchDataSet::documentsFolder().isEmpty()) {
        std::fprintf(stderr, "Set TESSALORAN_BENCH_DOCUMENTS to the Documents folder of the data set.\n");
        return 2;
    }
    // Opens the data set first, so a file of an older schema is brought up to date
    // before anything is timed.
    BenchDataSet::database().patients().queryPatientById(QStringLiteral("warm-up")).waitForFinished();
    const bool timesMet = reportTimes(argc, argv);
    const bool frameMet = reportFirstFrame();
    return timesMet && frameMet ? 0 : 1;
}
