// The patients page on the data set, at any size:
// - from the call (`load`, or `search` for a keystroke's text) to the first screen
//   published (the count that follows is not timed), against the floor of the
//   store's statements for that page through bare SQLite, kept prepared: its probe of
//   the search index where the index can serve the search, then the first page
//   (target: at most 2.0 times the floor, and at most 1.5 times the same figure on
//   the smallest data set; bench/run compares the sizes);
// - the page's resident memory after its list is scrolled to the end and back, and
//   the longest pause of the interface thread while it scrolls and while a search is
//   typed (see PageProbe).
//
// TESSALORAN_BENCH_DOCUMENTS names the Documents folder of the generated data set
// (bench/run makes it): TESSALORAN_BENCH_DOCUMENTS=... tessaloran_patients_bench
#include "features/patients/PatientsController.h"

#include "BenchDataSet.h"
#include "FirstScreen.h"
#include "FloorPairs.h"
#include "PageProbe.h"
#include "StallMeter.h"

#include <QApplication>
#include <QCoroTimer>
#include <QTimer>

#include <cstdio>

namespace {

// The statements the store runs for the first page of `search`: a probe of the search
// index where it can serve the search, then the page by the plan the probe chose.
QStringList firstPageStatements(const QString& search) {
    return BenchDataSet::statementsOf([&search] {
        BenchDataSet::database().patients().queryPatients(search, {0, PatientListModel::pageSize}).waitForFinished();
    });
}

void oursOf(benchmark::State& state, const QString& search) {
    firstScreen<PatientsController>(state, [&search](PatientsController& controller) {
        return search.isEmpty() ? controller.load() : controller.search(search);
    });
}

QCoro::Task<> pause(int ms) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

// Types a search and takes it back, a keystroke every 150 ms as in the search box,
// until the register is shown again; the longest pause of the interface thread.
QCoro::Task<StallMeter::Pause> typeSearch(QQuickWindow* window) {
    auto* controller = window->findChild<PatientsController*>();
    auto* search = window->findChild<QObject*>(QStringLiteral("searchField"));
    if (!controller || !search)
        co_return {};
    StallMeter stalls;
    for (const char* text : {"a", "al", "ali", "al", "a", ""}) {
        search->setProperty("text", QString::fromLatin1(text));
        co_await pause(150);
    }
    while (controller->isLoading() || controller->searchQuery() != QString())
        co_await pause(10);
    co_await pause(500);
    co_return stalls.longest();
}

const PageProbe kPage(Pages::Patients, QStringLiteral("patientList"), "patients");

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (PageProbe::isChild(argc, argv))
        return kPage.runChild(typeSearch);
    if (BenchDataSet::documentsFolder().isEmpty()) {
        std::fprintf(stderr, "Set TESSALORAN_BENCH_DOCUMENTS to the Documents folder of the data set.\n");
        return 2;
    }
    // A common Latin and Arabic word, the rare name, and the start of a mobile number.
    const QString rare = QString::fromLatin1(BenchDataSet::kRarePatientName).section(u' ', 0, 0).toLower();
    const std::pair<std::string, QString> searches[] = {
        {"patients, first screen", QString()},
        {"patients, search \"ali\"", QStringLiteral("ali")},
        {"patients, search \"محمد\"", QStringLiteral("محمد")},
        {"patients, search \"" + rare.toStdString() + "\" (3 patients)", rare},
        {"patients, search \"0123\" (phone)", QStringLiteral("0123")},
    };
    FloorPairs pairs;
    for (const auto& [name, search] : searches) {
        const QStringList statements = firstPageStatements(search);
        std::printf("%s, the store's statements: %s\n", name.c_str(), qPrintable(statements.join(QStringLiteral("; "))));
        pairs.add(firstScreenPair(name, FloorPairs::keptReads(statements),
                                  [search](benchmark::State& state) { oursOf(state, search); }));
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool timesMet = pairs.report(reporter);
    const bool pageMet = kPage.report("while a search is typed");
    return timesMet && pageMet ? 0 : 1;
}
