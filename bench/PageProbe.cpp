/*
 * Measures a page's memory and interface-thread pauses in child processes of this same executable,
 * once on an empty folder and once on the benchmark data. report calls figuresOf for each; the
 * child goes through runChild, where measure scrolls the page, and prints one line of six numbers
 * that figuresOf parses. The two ends must agree on their order and number. A negative kib stands
 * for a failed measurement.
 */
#include "PageProbe.h"

#include "app/ShellDriver.h"
#include "app/StartUp.h"
#include "core/BlockingWait.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/common/ListController.h"

#include "BenchDataSet.h"
#include "FigureLog.h"
#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr double kMemoryTargetMib = 20;
constexpr qint64 kFrameMs = 16;
// Jumps from the top to the end, and as many back.
constexpr int kJumps = 16;
constexpr const char* kChildOption = "--page";

// Suspends the coroutine instead of sleeping, so the event loop keeps loading and painting the
// page meanwhile.
QCoro::Task<> pause(int ms) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

// Moves `view` to the top, then to the end in kJumps jumps and back, as a scroll bar
// dragged would; at each stop waits until the row's page is read and shown.
QCoro::Task<bool> walkToEndAndBack(QQuickItem* view, const RecordListModelBase& model) {
    const int rows = model.rowCount();
    QList<int> stops;
    // For 100,000 rows the stops are 0, 6249, 12499 and so on to 99999. An empty list gets no
    // stops, and the walk succeeds at once.
    for (int jump = 0; jump <= kJumps && rows > 0; ++jump)
        stops.append(int(qint64(rows - 1) * jump / kJumps));
    // Starts one before the end, so the last row is not visited twice: 17 stops down and 16 back.
    for (qsizetype back = stops.size() - 2; back >= 0; --back)
        stops.append(stops.at(back));
    for (const int row : stops) {
        constexpr int kBeginning = 0; // ListView.Beginning
        if (!QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, kBeginning)))
            co_return false;
        QElapsedTimer waited;
        waited.start();
        // Gives each stop up to two minutes to be read, then fails the whole walk.
        while (!model.isRead(row)) {
            if (waited.elapsed() > 120000)
                co_return false;
            co_await pause(10);
        }
        co_await pause(100);
    }
    co_return true;
}

} // namespace

PageProbe::PageProbe(Pages::Page page, QString listName, std::string noun)
    : m_page(page), m_listName(std::move(listName)), m_noun(std::move(noun)) {}

// The option counts only as the first argument, which is how figuresOf passes it.
bool PageProbe::isChild(int argc, char** argv) { return argc > 1 && qstrcmp(argv[1], kChildOption) == 0; }

// Each early return hands back the figures as they stand, with kib not yet set.
QCoro::Task<PageProbe::Figures> PageProbe::measure(QQuickWindow* window, Step step) const {
    Figures figures;
    ShellDriver driver(window);
    if (!co_await driver.waitForPageReady(600000))
        co_return figures;
    auto* controller = window->findChild<ListController*>();
    auto* view = window->findChild<QQuickItem*>(m_listName);
    if (!controller || !view)
        co_return figures;
    // Lets the work of opening the page settle before the pauses are metered.
    co_await pause(1000);
    {
        // The block ends the meter before the wait and the step, which has a figure of its own.
        StallMeter stalls;
        if (!co_await walkToEndAndBack(view, *controller->model()))
            co_return figures;
        figures.scrollStall = stalls.longest();
    }
    // Lists let go of are freed on other threads; let them finish.
    co_await pause(3000);
    // Read after the wait and before the step, so neither lists about to be freed nor the step's
    // own memory count.
    figures.kib = residentKib();
    figures.rows = controller->count();
    if (step)
        figures.stepStall = co_await step(window);
    co_return figures;
}

int PageProbe::runChild(const Step& step) const {
    StartUp::prepareServices(std::make_unique<MemoryPreferenceStore>());
    QQmlApplicationEngine engine;
    QQuickWindow* window = StartUp::loadRoot(engine, {.skipSplash = true, .initialPage = int(m_page)});
    StartUp::applyWindowOptions(window);
    window->show();
    const Figures figures = blockingWait(measure(window, step));
    // The order here is the order figuresOf reads. Its split at single spaces needs exactly these
    // six fields and nothing else on standard output.
    std::printf("%lld %d %lld %lld %lld %lld\n", figures.kib, figures.rows, figures.scrollStall.cpuMs,
                figures.scrollStall.wallMs, figures.stepStall.cpuMs, figures.stepStall.wallMs);
    return figures.kib < 0 ? 1 : 0;
}

PageProbe::Figures PageProbe::figuresOf(const QString& documents) const {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALORAN_DOCUMENTS_DIR"), documents);
    // Needs no display, so the probe also runs on a machine without one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    // The child's messages go straight to the terminal and stay out of the line to be parsed.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildOption)});
    // Also false when the child could not be started.
    if (!child.waitForFinished(30 * 60000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 6)
        return {};
    return {fields[0].toLongLong(), fields[1].toInt(), {fields[2].toLongLong(), fields[3].toLongLong()},
            {fields[4].toLongLong(), fields[5].toLongLong()}};
}

bool PageProbe::report(const std::string& stepName) const {
    QTemporaryDir empty;
    // The baseline: subtracting it removes what the program needs without any records.
    const Figures none = figuresOf(empty.path());
    const Figures data = figuresOf(BenchDataSet::documentsFolder());
    // The baseline must have no rows and the other run at least one, or the difference would not
    // show the cost of the data.
    if (none.kib < 0 || data.kib < 0 || data.rows <= 0 || none.rows != 0) {
        std::printf("\nthe %s page could not be measured  NOT MET\n", m_noun.c_str());
        return false;
    }
    // For example 204,800 KiB against 189,440 KiB is 15.0 MiB above, within the target.
    const double aboveMib = double(data.kib - none.kib) / 1024;
    const bool memoryMet = aboveMib <= kMemoryTargetMib;
    std::printf("\n%s page resident memory after scrolling to the end and back: %.1f MiB on an empty clinic, %.1f MiB "
                "with %d rows: %.1f MiB above (target %.0f)%s\n",
                m_noun.c_str(), none.kib / 1024.0, data.kib / 1024.0, data.rows, aboveMib, kMemoryTargetMib,
                memoryMet ? "" : "  NOT MET");
    FigureLog::note(m_noun + " page, resident memory above an empty clinic", aboveMib, "MiB", 0, kMemoryTargetMib);
    bool met = memoryMet;
    // Only the run with rows is judged: 16 ms passes, 17 ms or a negative value does not. The
    // empty clinic's pause is printed for comparison.
    const auto stall = [&](const std::string& what, StallMeter::Pause withRows, StallMeter::Pause empty) {
        const bool smooth = withRows.cpuMs >= 0 && withRows.cpuMs <= kFrameMs;
        std::printf("%s page, longest interface-thread pause %s: %lld ms of its CPU time with %d rows (%lld ms wall), "
                    "%lld ms on an empty clinic (target %lld)%s\n",
                    m_noun.c_str(), what.c_str(), withRows.cpuMs, data.rows, withRows.wallMs, empty.cpuMs, kFrameMs,
                    smooth ? "" : "  NOT MET");
        FigureLog::note(m_noun + " page, longest pause " + what, double(withRows.cpuMs), "ms", 0, double(kFrameMs));
        met = met && smooth;
    };
    stall("while scrolling to the end and back", data.scrollStall, none.scrollStall);
    if (!stepName.empty())
        stall(stepName, data.stepStall, none.stepStall);
    return met;
}
