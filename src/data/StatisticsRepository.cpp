#include "data/StatisticsRepository.h"

#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/RowStatements.h"

QFuture<DashboardCounts> StatisticsRepository::dashboardCounts() const {
    return m_database.run([today = Clock::todayText(), monthStart = Clock::monthStartText()](SQLite::Database& db) {
        DashboardCounts counts;
        counts.totalPatients = RowStatements::count(db, QStringLiteral("SELECT COUNT(*) as count FROM patients"));
        counts.todayAppointments = countAppointmentsIn(db, AppointmentCount::OnDate, today);
        counts.monthlyPrescriptions = RowStatements::count(
            db, QStringLiteral("SELECT COUNT(*) as count FROM prescriptions WHERE created_at >= ?"), {monthStart});
        counts.monthlyAppointments = countAppointmentsIn(db, AppointmentCount::CreatedSince, monthStart);
        return counts;
    });
}

QFuture<qint64> StatisticsRepository::countAppointments(AppointmentCount by, const QString& text) const {
    return m_database.run([by, text](SQLite::Database& db) { return countAppointmentsIn(db, by, text); });
}

qint64 StatisticsRepository::countAppointmentsIn(SQLite::Database& db, AppointmentCount by, const QString& text) {
    const QString sql = by == AppointmentCount::OnDate
                            ? QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE date = ?")
                            : QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE created_at >= ?");
    return RowStatements::count(db, sql, {text});
}

QFuture<QList<Row>> StatisticsRepository::recentPatientRows() const {
    return m_database.run([](SQLite::Database& db) {
        return RowStatements::select(db, QStringLiteral("SELECT * FROM patients ORDER BY created_at DESC LIMIT ?"),
                                     {qint64(5)});
    });
}

QFuture<QList<Row>> StatisticsRepository::todayAppointmentRows() const {
    return m_database.appointments().queryAppointments(Clock::todayText());
}

QFuture<MonthlyReport> StatisticsRepository::monthlyReport(int year, int month) const {
    return m_database.run([year, month](SQLite::Database& db) {
        const QVariantList pattern = {QStringLiteral("%1-%2%").arg(year).arg(month, 2, 10, QLatin1Char('0'))};
        MonthlyReport report;
        report.year = year;
        report.month = month;
        report.newPatients =
            RowStatements::count(db, QStringLiteral("SELECT COUNT(*) as count FROM patients WHERE created_at LIKE ?"), pattern);
        report.prescriptions = RowStatements::count(
            db, QStringLiteral("SELECT COUNT(*) as count FROM prescriptions WHERE created_at LIKE ?"), pattern);
        report.totalAppointments =
            RowStatements::count(db, QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE date LIKE ?"), pattern);
        report.completedAppointments = RowStatements::count(
            db, QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE date LIKE ? AND status = 'completed'"),
            pattern);
        report.cancelledAppointments = RowStatements::count(
            db, QStringLiteral("SELECT COUNT(*) as count FROM appointments WHERE date LIKE ? AND status = 'cancelled'"),
            pattern);
        return report;
    });
}
