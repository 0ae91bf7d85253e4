// The prescriptions page on the data set, at any size:
// - from the call to `load` to the first screen published (the count that follows
//   is not timed; the medications are decoded only for the cards on screen), against
//   the floor of the store's statements through bare SQLite, kept prepared
//   (target: at most 2.0 times the floor, and at most 1.5 times the same figure on
//   the smallest data set; bench/run compares the sizes);
// - the page's resident memory after its list is scrolled to the end and back, and
//   the longest pause of the interface thread while it scrolls (see PageProbe);
// - searchMedicines for each keystroke of a name typed into a catalog of 10,000
//   entries (target: one frame, 16 ms, for the slowest keystroke).
//
// TESSALORAN_BENCH_DOCUMENTS names the Documents folder of the generated data set
// (bench/run makes it): TESSALORAN_BENCH_DOCUMENTS=... tessaloran_prescriptions_bench
#include "features/prescriptions/MedicineCatalog.h"
#include "features/prescriptions/PrescriptionsController.h"

#include "BenchDataSet.h"
#include "FirstScreen.h"
#include "FloorPairs.h"
#include "PageProbe.h"

#include <QApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

void loadOurs(benchmark::State& state) {
    firstScreen<PrescriptionsController>(state, [](PrescriptionsController& c) { return c.load(); });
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

constexpr double kFrameMs = 16.0;

std::string keystrokeName(const char* text) { return std::string("searchMedicines(\"") + text + "\")"; }

bool reportKeystrokes(const RatioReporter& reporter) {
    double slowest = 0;
    bool measured = true;
    for (const char* text : kTyped) {
        const auto keystroke = reporter.wallMs.find(keystrokeName(text));
        measured = measured && keystroke != reporter.wallMs.end();
        if (keystroke != reporter.wallMs.end())
            slowest = std::max(slowest, keystroke->second);
    }
    const bool met = measured && slowest <= kFrameMs;
    std::printf("slowest searchMedicines keystroke on 10,000 entries: %.2f ms (target %.0f)%s\n", slowest, kFrameMs,
                met ? "" : "  NOT MET");
    return met;
}

const PageProbe kPage(Pages::Prescriptions, QStringLiteral("prescriptionList"), "prescriptions");

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (PageProbe::isChild(argc, argv))
        return kPage.runChild();
    if (BenchDataSet::documentsFolder().isEmpty()) {
        std::fprintf(stderr, "Set TESSALORAN_BENCH_DOCUMENTS to the Documents folder of the data set.\n");
        return 2;
    }
    FloorPairs pairs;
    const QStringList statements = BenchDataSet::statementsOf([] {
        BenchDataSet::database().prescriptions().queryPrescriptions({0, PrescriptionListModel::pageSize}).waitForFinished();
    });
    pairs.add(firstScreenPair("prescriptions, first screen", FloorPairs::keptReads(statements), loadOurs));
    for (const char* text : kTyped)
        RatioReporter::configure(benchmark::RegisterBenchmark(keystrokeName(text).c_str(), searchKeystroke, text));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool timesMet = pairs.report(reporter);
    const bool keystrokesMet = reportKeystrokes(reporter);
    const bool pageMet = kPage.report();
    return timesMet && keystrokesMet && pageMet ? 0 : 1;
}
