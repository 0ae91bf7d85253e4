#pragma once

#include "data/DashboardCounts.h"
#include "data/MonthlyReport.h"
#include "data/Row.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <SQLiteCpp/Database.h>

class DatabaseService;

// Counters and short lists for the dashboard and the monthly reports. Date limits
// are texts compared with the stored texts; no date arithmetic happens in SQL.
class StatisticsRepository {
public:
    enum class AppointmentCount { OnDate, CreatedSince };

    explicit StatisticsRepository(DatabaseService& database) : m_database(database) {}

    // Today and the current month come from the clock at the time of the call.
    QFuture<DashboardCounts> dashboardCounts() const;
    // Appointments dated `text`, or booked on or after `text`.
    QFuture<qint64> countAppointments(AppointmentCount by, const QString& text) const;
    // The five newest patients, newest first.
    QFuture<QList<Row>> recentPatientRows() const;
    // Today's appointments, earliest first.
    QFuture<QList<Row>> todayAppointmentRows() const;
    QFuture<MonthlyReport> monthlyReport(int year, int month) const;

private:
    static qint64 countAppointmentsIn(SQLite::Database& db, AppointmentCount by, const QString& text);

    DatabaseService& m_database;
};
