// The patients page on the 100,000-patient data set:
// - searchPatients from the call to the published list (list model included; the
//   controller's `search` is what `searchPatients` became),
//   against the floor of the same SQL through bare sqlite3_prepare/sqlite3_step
//   reading every column (target: at most 2.0 times the floor);
// - the resident memory of the page with every patient listed, above the same
//   page on an empty clinic (target: at most 1.5 KB a patient);
// - the longest pause of the interface thread while a search is typed (target:
//   one frame, 16 ms).
//
// TESSALORAN_BENCH_DOCUMENTS names the Documents folder of the generated data set
// (bench/run makes it): TESSALORAN_BENCH_DOCUMENTS=... tessaloran_patients_bench
#include "core/BlockingWait.h"
#include "app/ShellDriver.h"
#include "app/StartUp.h"
#include "data/DatabaseService.h"
#include "features/patients/PatientsController.h"
#include "settings/MemoryPreferenceStore.h"

#include "BenchDataSet.h"
#include "RatioReporter.h"
#include "ResidentMemory.h"

#include <QApplication>
#include <QCoroTimer>
#include <QElapsedTimer>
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

// Runs `sql` with text arguments on a connection of its own and touches every
// column of every row.
std::int64_t bareQuery(const char* sql, const QByteArray& argument) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(BenchDataSet::bareConnection(), sql, -1, &statement, nullptr);
    for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index)
        sqlite3_bind_text(statement, index, argument.constData(), int(argument.size()), SQLITE_TRANSIENT);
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

void searchFloor(benchmark::State& state, const char* text) {
    const QByteArray pattern = '%' + QByteArray(text) + '%';
    const char* sql = *text ? "SELECT * FROM patients WHERE name LIKE ? OR phone LIKE ? ORDER BY created_at DESC"
                            : "SELECT * FROM patients  ORDER BY created_at DESC";
    for (auto _ : state)
        benchmark::DoNotOptimize(bareQuery(sql, pattern));
}

// A new controller each time, as a new page has, so every search publishes a new list.
// Made outside QML, it starts no load of its own.
void searchOurs(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = std::make_unique<PatientsController>(BenchDataSet::database());
        state.ResumeTiming();
        blockingWait(controller->search(QString::fromUtf8(text)));
        state.PauseTiming();
        if (!controller->loadError().isEmpty()) {
            state.SkipWithError("the patients could not be read");
            break;
        }
        state.counters["rows"] = controller->count();
        controller.reset();
        BenchDataSet::waitForFreedLists();
        state.ResumeTiming();
    }
}

struct Pair {
    const char* name;
    const char* text;
};
const Pair kPairs[] = {{"searchPatients(\"ali\")", "ali"}, {"searchPatients(\"\"), every patient", ""}};
constexpr double kTimeTarget = 2.0;
// One frame: a longer pause is felt as a stutter while typing.
constexpr qint64 kStallTargetMs = 16;

bool reportTimes(int argc, char** argv) {
    for (const Pair& pair : kPairs) {
        const std::string name = pair.name;
        RatioReporter::configure(benchmark::RegisterBenchmark((name + " / floor").c_str(), searchFloor, pair.text));
        RatioReporter::configure(benchmark::RegisterBenchmark((name + " / ours").c_str(), searchOurs, pair.text));
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-36s %10s %10s %6s %10s %10s %6s %7s\n", "time ratio", "floor wall", "ours wall", "ratio",
                "floor cpu", "ours cpu", "ratio", "target");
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
    return met;
}

QCoro::Task<> pause(int ms) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

struct PageFigures {
    qint64 kib = -1;
    int patients = -1;
    qint64 longestStallMs = -1;
};

// Child mode: the patients page of the clinic in TESSALORAN_DOCUMENTS_DIR, shown
// offscreen. Once its list is published and the rows have come in, it notes the
// resident set; then it types a search and takes it back, a keystroke every
// 150 ms as in the search box, and notes the longest time the interface thread
// did not get to a 4 ms timer (the spinner's frames) until the last list is shown.
QCoro::Task<PageFigures> measurePage(QQuickWindow* window) {
    PageFigures figures;
    ShellDriver driver(window);
    if (!co_await driver.waitForPageReady(120000))
        co_return figures;
    co_await pause(3000);
    figures.kib = residentKib();
    auto* controller = window->findChild<PatientsController*>();
    auto* search = window->findChild<QObject*>(QStringLiteral("searchField"));
    if (!controller || !search) {
        figures.kib = -1;
        co_return figures;
    }
    figures.patients = controller->count();

    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.restart());
    });
    sinceTick.start();
    ticks.start(4);
    for (const char* text : {"a", "al", "ali", "al", "a", ""}) {
        search->setProperty("text", QString::fromLatin1(text));
        co_await pause(150);
    }
    while (controller->isLoading() || controller->searchQuery() != QString())
        co_await pause(10);
    co_await pause(500);
    figures.longestStallMs = longest;
    co_return figures;
}

int runPage(QApplication&) {
    StartUp::prepareServices(std::make_unique<MemoryPreferenceStore>());
    QQmlApplicationEngine engine;
    QQuickWindow* window = StartUp::loadRoot(engine, {.skipSplash = true, .initialPage = 1});
    StartUp::applyWindowOptions(window);
    window->show();
    const PageFigures figures = blockingWait(measurePage(window));
    std::printf("%lld %d %lld\n", figures.kib, figures.patients, figures.longestStallMs);
    return figures.kib < 0 ? 1 : 0;
}

PageFigures pageFigures(const QString& documents) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALORAN_DOCUMENTS_DIR"), documents);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--page")});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3)
        return {};
    return {fields[0].toLongLong(), fields[1].toInt(), fields[2].toLongLong()};
}

bool reportPage() {
    QTemporaryDir empty;
    const PageFigures none = pageFigures(empty.path());
    const PageFigures all = pageFigures(BenchDataSet::documentsFolder());
    if (none.kib < 0 || all.kib < 0 || all.patients <= 0 || none.patients != 0) {
        std::printf("the page could not be measured\n");
        return false;
    }
    const double bytesPerPatient = double(all.kib - none.kib) * 1024 / all.patients;
    const bool met = bytesPerPatient <= 1.5 * 1024;
    std::printf("\npage resident memory: empty clinic %.1f MiB, %d patients listed %.1f MiB: %.0f bytes a patient "
                "(target %d)%s\n",
                none.kib / 1024.0, all.patients, all.kib / 1024.0, bytesPerPatient, 1536, met ? "" : "  NOT MET");
    const bool smooth = all.longestStallMs <= kStallTargetMs;
    std::printf("longest interface-thread pause while a search is typed: %lld ms with %d patients, %lld ms on an "
                "empty clinic (target %lld)%s\n",
                all.longestStallMs, all.patients, none.longestStallMs, kStallTargetMs, smooth ? "" : "  NOT MET");
    return met && smooth;
}

} // namespace

int main(int argc, char** argv) {
    const bool childMode = argc > 1 && qstrcmp(argv[1], "--page") == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (childMode)
        return runPage(app);
    if (BenchDataSet::documentsFolder().isEmpty()) {
        std::fprintf(stderr, "Set TESSALORAN_BENCH_DOCUMENTS to the Documents folder of the data set.\n");
        return 2;
    }
    const bool timesMet = reportTimes(argc, argv);
    const bool memoryMet = reportPage();
    return timesMet && memoryMet ? 0 : 1;
}
