// The appointments page on the data set, at any size:
// - from the call (`showAll`, `showDay` for the busiest day) to the first screen
//   published (the count that follows is not timed), against the floor of the
//   store's statements of that page through bare SQLite, kept prepared (target: at
//   most 2.0 times the floor, and at most 1.5 times the same figure on the smallest
//   data set; bench/run compares the sizes);
// - after a save, the day's reload (`showAppointment` with the day the save knows: the
//   day's first screen, and where the appointment stands when that page does not hold
//   it) for an appointment in the middle of the busiest day, and the booking form's
//   overlap check (`findOverlap`) on that day:
//   each against the floor of the store's statements through bare SQLite, kept
//   prepared (target 2.0);
// - the form's patient field: from a typed letter to the published suggestions,
//   against the floor of its statements (the same SQL and match function) through
//   bare SQLite (target 2.0);
// - the query plan of the day filter (the date and time index, no scan);
// - the page's resident memory after its list is scrolled to the end and back, and
//   the longest pause of the interface thread while it scrolls (see PageProbe).
//
// TESSALORAN_BENCH_DOCUMENTS=... tessaloran_appointments_bench (bench/run makes the data set)
#include "features/appointments/AppointmentEditor.h"
#include "features/appointments/AppointmentsController.h"
#include "ui/common/PatientSuggestions.h"

#include "BenchDataSet.h"
#include "FirstScreen.h"
#include "FloorPairs.h"
#include "PageProbe.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

QStringList bareColumn(const QString& sql, int column) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(BenchDataSet::bareConnection(), sql.toUtf8().constData(), -1, &statement, nullptr);
    QStringList values;
    while (sqlite3_step(statement) == SQLITE_ROW)
        values.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
    sqlite3_finalize(statement);
    return values;
}

const QString& busiestDay() {
    static const QString day =
        bareColumn(QStringLiteral("SELECT date, COUNT(*) FROM appointments GROUP BY date ORDER BY 2 DESC LIMIT 1"), 0)
            .value(0);
    return day;
}

// The statements the store runs for the first page of the day `day` (every day when empty).
QStringList firstPageStatements(const QString& day) {
    return BenchDataSet::statementsOf([&day] {
        BenchDataSet::database().appointments().queryAppointments(day, {0, AppointmentListModel::pageSize}).waitForFinished();
    });
}

void dayOurs(benchmark::State& state) {
    firstScreen<AppointmentsController>(state, [](AppointmentsController& c) { return c.showDay(busiestDay()); });
}

void allOurs(benchmark::State& state) {
    firstScreen<AppointmentsController>(state, [](AppointmentsController& c) { return c.showAll(); });
}

// An appointment in the middle of the busiest day, the one a save just wrote.
const QString& savedAppointment() {
    static const QString id =
        bareColumn(QStringLiteral("SELECT id FROM appointments WHERE date = '%1' ORDER BY time, rowid LIMIT 1 "
                                  "OFFSET (SELECT count(*) / 2 FROM appointments WHERE date = '%1')")
                       .arg(busiestDay()),
                   0)
            .value(0);
    return id;
}

// The day's first page, and where the row stands when that page does not hold it.
QStringList dayReloadStatements() {
    const bool onFirstPage =
        BenchDataSet::readNumber(QStringLiteral("SELECT count(*) / 2 FROM appointments WHERE date = ?"), {busiestDay()})
        < AppointmentListModel::pageSize;
    return BenchDataSet::statementsOf([onFirstPage] {
        auto& appointments = BenchDataSet::database().appointments();
        appointments.queryAppointments(busiestDay(), {0, AppointmentListModel::pageSize}).waitForFinished();
        if (!onFirstPage)
            appointments.placeOfAppointment(savedAppointment()).waitForFinished();
    });
}

// As after the form's save, which knows the day it wrote.
void dayReloadOurs(benchmark::State& state) {
    firstScreen<AppointmentsController>(
        state, [](AppointmentsController& c) { return c.showAppointment(savedAppointment(), busiestDay()); });
}

// A half-hour booked at ten on the busiest day, as the form checks it before saving.
const AppointmentEditor::NewAppointment& checkedBooking() {
    static const AppointmentEditor::NewAppointment booking{
        .date = busiestDay(), .durationMinutes = 30, .patientId = QStringLiteral("p"), .time = QStringLiteral("10:00")};
    return booking;
}

QStringList overlapStatements() {
    return BenchDataSet::statementsOf([] {
        const AppointmentEditor::NewAppointment& booking = checkedBooking();
        BenchDataSet::database()
            .appointments()
            .queryOverlapping(booking.date, booking.time, int(booking.durationMinutes))
            .waitForFinished();
    });
}

void overlapOurs(benchmark::State& state) {
    const AppointmentEditor editor(BenchDataSet::database());
    for (auto _ : state) {
        const std::optional<Appointment> found = blockingWait(editor.findOverlap(checkedBooking(), QString()));
        state.counters["found"] = found ? 1 : 0;
    }
}

// The statements of the patient field's suggestions for a typed letter.
QStringList suggestionStatements() {
    return BenchDataSet::statementsOf([] {
        PatientSuggestions suggestions(BenchDataSet::database());
        blockingWait(suggestions.search(QStringLiteral("a")));
    });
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

// Neither table may be scanned: the day by its index, each patient by its id; only the
// page's own rows, gathered first, are read in a row.
bool reportQueryPlan(const QString& daySql) {
    const QStringList plan = bareColumn(QStringLiteral("EXPLAIN QUERY PLAN ") + daySql, 3);
    const auto scans = [](const QString& step) {
        return step.startsWith(QStringLiteral("SCAN ")) && !step.startsWith(QStringLiteral("SCAN (subquery"));
    };
    const bool indexed = !plan.filter(QStringLiteral("idx_appointments_date_time")).isEmpty()
                         && std::none_of(plan.begin(), plan.end(), scans);
    std::printf("\nday filter query plan: %s%s\n", qPrintable(plan.join(QStringLiteral("; "))),
                indexed ? "" : "  NOT MET (full scan)");
    return indexed;
}

const PageProbe kPage(Pages::Appointments, QStringLiteral("appointmentList"), "appointments");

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
    std::printf("busiest day %s\n", qPrintable(busiestDay()));
    const QStringList day = firstPageStatements(busiestDay());
    FloorPairs pairs;
    pairs.add(firstScreenPair("appointments, first screen of All", FloorPairs::keptReads(firstPageStatements({})), allOurs));
    pairs.add(firstScreenPair("appointments, first screen of the busiest day", FloorPairs::keptReads(day), dayOurs));
    pairs.add({.name = "patient field, \"a\" typed", .floor = FloorPairs::keptReads(suggestionStatements()),
               .ours = suggestionsOurs});
    pairs.add({.name = "day's reload after a save, busiest day", .floor = FloorPairs::keptReads(dayReloadStatements()),
               .ours = dayReloadOurs, .target = 2.0, .oursRuns = 100});
    pairs.add({.name = "overlap check, busiest day", .floor = FloorPairs::keptReads(overlapStatements()),
               .ours = overlapOurs});
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool timesMet = pairs.report(reporter);
    const bool planMet = reportQueryPlan(day.constLast());
    const bool pageMet = kPage.report();
    return timesMet && planMet && pageMet ? 0 : 1;
}
