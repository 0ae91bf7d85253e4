// The prescriptions page on the data set of 100,000 prescriptions:
// - loadPrescriptions from the call to the published list (list model included;
//   the medications are decoded only for the cards on screen; the controller's
//   `load` is what `loadPrescriptions` became), against the floor of the same
//   rows through bare sqlite3_prepare/sqlite3_step with every
//   medications JSON decoded by QJsonDocument (target: at most 2.0 times the
//   floor), and the longest time the interface thread does not get to a 4 ms
//   timer meanwhile (target: one frame);
// - the resident memory of the controller with every prescription published,
//   above one on an empty clinic (target: at most 2 KB a prescription);
// - searchMedicines for each keystroke of a name typed into a catalog of 10,000
//   entries (target: one frame, 16 ms, for the slowest keystroke).
//
// TESSALORAN_BENCH_DOCUMENTS names the Documents folder of the generated data set
// (bench/run makes it): TESSALORAN_BENCH_DOCUMENTS=... tessaloran_prescriptions_bench
#include "data/DatabaseService.h"
#include "features/prescriptions/MedicineCatalog.h"
#include "features/prescriptions/PrescriptionsController.h"

#include "BenchDataSet.h"
#include "RatioReporter.h"
#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The store's statement: each prescription with its patient's current name.
constexpr const char* kPrescriptionsSql =
    "SELECT r.id, r.patient_id, COALESCE(p.name, r.patient_name) AS patient_name, r.diagnosis, "
    "r.medications, r.notes, r.created_at FROM prescriptions r LEFT JOIN patients p ON p.id = r.patient_id "
    "ORDER BY r.created_at DESC";

// Every prescription newest first through bare SQLite, each medications text decoded.
void loadFloor(benchmark::State& state) {
    sqlite3* db = BenchDataSet::bareConnection();
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, kPrescriptionsSql, -1, &statement, nullptr);
        const int columns = sqlite3_column_count(statement);
        int medications = -1;
        for (int i = 0; i < columns; ++i) {
            if (qstrcmp(sqlite3_column_name(statement, i), "medications") == 0)
                medications = i;
        }
        std::int64_t touched = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                const int bytes = sqlite3_column_bytes(statement, i);
                touched += bytes + (text ? text[0] : 0);
                if (i == medications && text)
                    touched += QJsonDocument::fromJson(QByteArray::fromRawData(text, bytes)).array().size();
            }
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(touched);
    }
}

// Starts the load a page starts once QML has made its controller, waits in an event
// loop until the list is published, and notes the longest time the loop did not
// get to a 4 ms timer.
qint64 loadAndWait(PrescriptionsController& controller) {
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    QEventLoop loop;
    QObject::connect(&controller, &PrescriptionsController::loadingChanged, &loop, [&] {
        if (controller.hasLoaded() && !controller.isLoading())
            loop.quit();
    });
    sinceTick.start();
    ticks.start(4);
    controller.load();
    if (!controller.hasLoaded() || controller.isLoading())
        loop.exec();
    return longest;
}

qint64 g_longestStallMs = 0;

// A new controller each time, as a new page has, timed from its construction. It
// reads no medicine catalog: that is the form's.
void loadOurs(benchmark::State& state) {
    for (auto _ : state) {
        auto controller = std::make_unique<PrescriptionsController>(BenchDataSet::database());
        g_longestStallMs = std::max(g_longestStallMs, loadAndWait(*controller));
        state.PauseTiming();
        if (!controller->loadError().isEmpty()) {
            state.SkipWithError("the prescriptions could not be read");
            break;
        }
        state.counters["rows"] = controller->count();
        controller.reset();
        BenchDataSet::waitForFreedLists();
        state.ResumeTiming();
    }
}

// 10,000 entries of made-up names of the catalog's shape, always the same.
QList<Medicine> largeCatalog() {
    static const char* const syllables[] = {"am", "ox", "cil", "lin", "pa", "ra", "ce", "ta", "mol", "zi",
                                            "thro", "my", "cin", "flu", "co", "na", "zol", "met", "for", "min"};
    QRandomGenerator random(20251216);
    auto word = [&](int parts) {
        QString text;
        for (int i = 0; i < parts; ++i)
            text += QString::fromLatin1(syllables[random.bounded(int(std::size(syllables)))]);
        text[0] = text[0].toUpper();
        return text;
    };
    QList<Medicine> catalog;
    for (int i = 0; i < 10000; ++i) {
        catalog.append(Medicine({.brandName = word(3) + QString::number(i),
                                 .genericName = word(4) + QStringLiteral(" + ") + word(3),
                                 .category = QStringLiteral("Antibiotic"),
                                 .forms = {QStringLiteral("Tablet 500mg"), QStringLiteral("Syrup 250mg/5ml")}}));
    }
    return catalog;
}

const char* const kTyped[] = {"a", "am", "amo", "amox", "amoxi", "amoxic"};

void searchKeystroke(benchmark::State& state, const char* text) {
    static const QList<Medicine> catalog = largeCatalog();
    const QString typed = QString::fromLatin1(text);
    for (auto _ : state) {
        const QList<Medicine> matches = MedicineCatalog::searchMedicines(catalog, typed);
        state.counters["matches"] = double(matches.size());
        benchmark::DoNotOptimize(matches.size());
    }
}

constexpr double kTimeTarget = 2.0;
constexpr double kFrameMs = 16.0;
constexpr double kBytesPerPrescriptionTarget = 2048;

bool reportTimes(int argc, char** argv) {
    RatioReporter::configure(benchmark::RegisterBenchmark("loadPrescriptions / floor", loadFloor));
    RatioReporter::configure(benchmark::RegisterBenchmark("loadPrescriptions / ours", loadOurs));
    for (const char* text : kTyped) {
        RatioReporter::configure(
            benchmark::RegisterBenchmark((std::string("searchMedicines(\"") + text + "\")").c_str(), searchKeystroke,
                                         text));
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double wallRatio = reporter.wallMs["loadPrescriptions / ours"] / reporter.wallMs["loadPrescriptions / floor"];
    const double cpuRatio = reporter.cpuMs["loadPrescriptions / ours"] / reporter.cpuMs["loadPrescriptions / floor"];
    const bool loadMet = wallRatio <= kTimeTarget && cpuRatio <= kTimeTarget;
    std::printf("\nloadPrescriptions: floor %.1f ms wall, %.1f ms cpu; ours %.1f ms wall, %.1f ms cpu; ratio %.2f wall, "
                "%.2f cpu (target %.1f)%s\n",
                reporter.wallMs["loadPrescriptions / floor"], reporter.cpuMs["loadPrescriptions / floor"],
                reporter.wallMs["loadPrescriptions / ours"], reporter.cpuMs["loadPrescriptions / ours"], wallRatio,
                cpuRatio, kTimeTarget, loadMet ? "" : "  NOT MET");
    const bool smooth = g_longestStallMs <= qint64(kFrameMs);
    std::printf("longest interface-thread pause during a load: %lld ms (target %.0f)%s\n", g_longestStallMs, kFrameMs,
                smooth ? "" : "  NOT MET");
    double slowest = 0;
    for (const char* text : kTyped)
        slowest = std::max(slowest, reporter.wallMs[std::string("searchMedicines(\"") + text + "\")"]);
    const bool searchMet = slowest <= kFrameMs;
    std::printf("slowest searchMedicines keystroke on 10,000 entries: %.2f ms (target %.0f)%s\n", slowest, kFrameMs,
                searchMet ? "" : "  NOT MET");
    return loadMet && smooth && searchMet;
}

// Child mode: a controller on the clinic in `documents` with its list published;
// prints the resident set in KiB and the number of prescriptions.
int runMemory(const QString& documents) {
    DatabaseService database(DocumentsFolder::at(documents));
    PrescriptionsController controller(database);
    loadAndWait(controller);
    // Lists replaced or read are freed on other threads; let them finish.
    QEventLoop settle;
    QTimer::singleShot(2000, &settle, &QEventLoop::quit);
    settle.exec();
    std::printf("%lld %d\n", residentKib(), controller.count());
    return 0;
}

struct Memory {
    qint64 kib = -1;
    int prescriptions = -1;
};

Memory memoryOf(const QString& documents) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), documents});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    return fields.size() == 2 ? Memory{fields[0].toLongLong(), fields[1].toInt()} : Memory{};
}

bool reportMemory() {
    QTemporaryDir empty;
    const Memory none = memoryOf(empty.path());
    const Memory all = memoryOf(BenchDataSet::documentsFolder());
    if (none.kib < 0 || all.kib < 0 || all.prescriptions <= 0 || none.prescriptions != 0) {
        std::printf("the memory could not be measured\n");
        return false;
    }
    const double perPrescription = double(all.kib - none.kib) * 1024 / all.prescriptions;
    const bool met = perPrescription <= kBytesPerPrescriptionTarget;
    std::printf("resident memory: empty clinic %.1f MiB, %d prescriptions published %.1f MiB: %.0f bytes a "
                "prescription (target %.0f)%s\n",
                none.kib / 1024.0, all.prescriptions, all.kib / 1024.0, perPrescription, kBytesPerPrescriptionTarget,
                met ? "" : "  NOT MET");
    return met;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--memory") == 0)
        return runMemory(QString::fromLocal8Bit(argv[2]));
    if (BenchDataSet::documentsFolder().isEmpty()) {
        std::fprintf(stderr, "Set TESSALORAN_BENCH_DOCUMENTS to the Documents folder of the data set.\n");
        return 2;
    }
    const bool timesMet = reportTimes(argc, argv);
    const bool memoryMet = reportMemory();
    return timesMet && memoryMet ? 0 : 1;
}
