/*
 * Builds the counting statements for the dashboard and the reports and runs them through the
 * database service, which returns futures. The static functions make SQL and arguments without
 * touching the database; the reading methods capture these by value, so the work does not depend
 * on the caller's variables once the call has returned. Counts are told apart by position alone:
 * the order of a statement list and the order in which its counts are unpacked must change
 * together. Dates are compared as text, which works because the year comes first, then the month,
 * then the day.
 */
#include "data/StatisticsRepository.h"

#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/RowStatements.h"

namespace {

// The texts that start with "yyyy-MM" of the month are exactly those from that
// text up to, not including, the same text with its last character raised by one
// ("2025-03" to "2025-04", "2025-09" to "2025-0:", "2025-12" to "2025-13"): the
// same rows as LIKE 'yyyy-MM%' for every stored text, but a range an index serves.
// The next month would not do, since stored texts are not checked.
QVariantList monthRange(int year, int month) {
    // Stored years have four digits: year 999 is "0999".
    const QString from = QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
    // Raising the last character needs no carry: the result is just a bound to compare with and
    // need not be a real month.
    QString until = from;
    until.back() = QChar(until.back().unicode() + 1);
    return {from, until};
}

// Must equal the length of the list from monthlyReportStatements, since yearReport cuts its counts
// into pieces of this size.
constexpr int kMonthCounts = 6; // the statements of one month's report

// The report of one month from the counts of its statements, in their order.
MonthlyReport monthOf(int year, int month, const QList<qint64>& counts) {
    // Needs at least six counts; at() does not allow an index past the end.
    return MonthlyReport{.year = year,
                         .month = month,
                         .newPatients = counts.at(0),
                         .prescriptions = counts.at(1),
                         .totalAppointments = counts.at(2),
                         .completedAppointments = counts.at(3),
                         .cancelledAppointments = counts.at(4),
                         .noShowAppointments = counts.at(5)};
}

// Gives one count per statement, in the same order. A statement that yields no integer throws, so
// no partial list comes back.
QList<qint64> countAll(SQLite::Database& db, const QList<StatisticsRepository::Count>& statements) {
    QList<qint64> counts;
    counts.reserve(statements.size());
    for (const StatisticsRepository::Count& statement : statements)
        counts.append(RowStatements::count(db, statement.sql, statement.arguments));
    return counts;
}

} // namespace

QList<StatisticsRepository::Count> StatisticsRepository::dashboardStatements(const QString& today,
                                                                           const QString& monthStart) {
    // The patient total is read from a row kept in record_counts instead of counting the table; if
    // that row were absent, the count would throw rather than give 0. The two monthly counts have
    // a lower limit and no upper one, so anything dated after the current month is included.
    return {
        {QStringLiteral("SELECT count FROM record_counts WHERE name = 'patients'"), {}},
        appointmentCount(AppointmentCount::OnDate, today),
        {QStringLiteral("SELECT COUNT(*) as count FROM prescriptions WHERE created_at >= ?"), {monthStart}},
        appointmentCount(AppointmentCount::CreatedSince, monthStart),
    };
}

QList<StatisticsRepository::Count> StatisticsRepository::monthlyReportStatements(int year, int month) {
    const QVariantList range = monthRange(year, month);
    // The total takes appointments of whatever status, so the three status counts below it may add
    // up to less. Both limits come from the one range, lower first, matching the two parameters of
    // each statement.
    return {
        {QStringLiteral("SELECT COUNT(*) as count FROM patients WHERE created_at >= ? AND created_at < ?"), range},
        {QStringLiteral("SELECT COUNT(*) as count FROM prescriptions WHERE created_at >= ? AND created_at < ?"), range},
        {QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE date >= ? AND date < ?"), range},
        {QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE status = 'completed' AND date >= ? AND date < ?"),
         range},
        {QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE status = 'cancelled' AND date >= ? AND date < ?"),
         range},
        {QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE status = 'no_show' AND date >= ? AND date < ?"),
         range},
    };
}

// Gives 72 statements, January's six first.
QList<StatisticsRepository::Count> StatisticsRepository::yearReportStatements(int year) {
    QList<Count> statements;
    for (int month = 1; month <= 12; ++month)
        statements.append(monthlyReportStatements(year, month));
    return statements;
}

// MIN gives one row even when nothing matches, with NULL in it; firstRecordYear reads that as no
// year.
QStringList StatisticsRepository::firstRecordStatements() {
    // Each served by an index. Texts below "0001" (empty, or starting with a space)
    // name no year and would hide the first that does.
    return {QStringLiteral("SELECT MIN(created_at) FROM patients WHERE created_at >= '0001'"),
            QStringLiteral("SELECT MIN(created_at) FROM prescriptions WHERE created_at >= '0001'"),
            QStringLiteral("SELECT MIN(date) FROM appointments WHERE date >= '0001'")};
}

// The limit is a parameter, so the caller must bind it.
QString StatisticsRepository::recentPatientsStatement() {
    return QStringLiteral("SELECT * FROM patients ORDER BY created_at DESC LIMIT ?");
}

// The two cases use different columns: OnDate matches the day of the appointment exactly,
// CreatedSince takes the time it was entered, from the given text on.
StatisticsRepository::Count StatisticsRepository::appointmentCount(AppointmentCount by, const QString& text) {
    return {by == AppointmentCount::OnDate
                ? QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE date = ?")
                : QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE created_at >= ?"),
            {text}};
}

QFuture<DashboardCounts> StatisticsRepository::dashboardCounts() const {
    // The clock is read here, in the call itself, and not when the lambda runs, so a read that
    // waits past midnight still counts for the day it was asked.
    return m_database.run(
        [statements = dashboardStatements(Clock::todayText(), Clock::monthStartText())](SQLite::Database& db) {
            const QList<qint64> counts = countAll(db, statements);
            return DashboardCounts{.totalPatients = counts.at(0),
                                   .todayAppointments = counts.at(1),
                                   .monthlyPrescriptions = counts.at(2),
                                   .monthlyAppointments = counts.at(3)};
        });
}

QFuture<qint64> StatisticsRepository::countAppointments(AppointmentCount by, const QString& text) const {
    return m_database.run([statement = appointmentCount(by, text)](SQLite::Database& db) {
        return RowStatements::count(db, statement.sql, statement.arguments);
    });
}

QFuture<Records<Patient>> StatisticsRepository::recentPatients() const {
    return m_database.run([](SQLite::Database& db) {
        return Records<Patient>::fromRows(RowStatements::select(db, recentPatientsStatement(), {qint64(5)}));
    });
}

QFuture<Records<Appointment>> StatisticsRepository::todayAppointments() const {
    // Left to the appointments repository, so no appointment SQL for lists is needed here.
    return m_database.appointments().queryAppointments(Clock::todayText());
}

QFuture<MonthlyReport> StatisticsRepository::monthlyReport(int year, int month) const {
    return m_database.run([year, month, statements = monthlyReportStatements(year, month)](SQLite::Database& db) {
        return monthOf(year, month, countAll(db, statements));
    });
}

QFuture<YearReport> StatisticsRepository::yearReport(int year) const {
    // All statements go in one run call, so the caller gets a single future for the whole year.
    return m_database.run([year, statements = yearReportStatements(year)](SQLite::Database& db) {
        const QList<qint64> counts = countAll(db, statements);
        YearReport report{.year = year, .months = {}};
        // Month m owns the six counts from (m - 1) * 6: January starts at 0, March at 12 and
        // December at 66, the last six of 72.
        for (int month = 1; month <= 12; ++month)
            report.months.append(monthOf(year, month, counts.mid((month - 1) * kMonthCounts, kMonthCounts)));
        return report;
    });
}

QFuture<std::optional<int>> StatisticsRepository::firstRecordYear() const {
    return m_database.run([](SQLite::Database& db) {
        std::optional<int> first;
        for (const QString& sql : firstRecordStatements()) {
            const QList<Row> rows = RowStatements::select(db, sql);
            // Stored texts are not checked: one that starts with no year is no year.
            bool isYear = false;
            // value(0) gives an empty default where at(0) would need an element, so a missing row
            // and a NULL both end as empty text, which toInt refuses. A text such as "2019-05-02"
            // is cut to "2019" and read as 2019.
            const int year = rows.value(0).values().value(0).toString().left(4).toInt(&isYear);
            // The first year found is compared with itself, later ones with the smallest so far:
            // 2019, no year, then 2017 gives 2017. If no table has a year, the result stays empty.
            if (isYear && year > 0)
                first = std::min(year, first.value_or(year));
        }
        return first;
    });
}
