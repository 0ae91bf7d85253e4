#pragma once

#include "data/Appointment.h"
#include "data/DashboardCounts.h"
#include "data/MonthlyReport.h"
#include "data/Patient.h"
#include "data/Records.h"
#include "data/YearReport.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <SQLiteCpp/Database.h>

#include <optional>

class DatabaseService;

// Counters and short lists for the dashboard and the monthly reports. Date limits
// are texts compared with the stored texts; no date arithmetic happens in SQL.
// Every condition is one that an index serves, so no count reads a whole table.
class StatisticsRepository {
public:
    enum class AppointmentCount { OnDate, CreatedSince };

    // One counting statement and its arguments.
    struct Count {
        QString sql;
        QVariantList arguments;
    };

    explicit StatisticsRepository(DatabaseService& database) : m_database(database) {}

    // Today and the current month come from the clock at the time of the call.
    QFuture<DashboardCounts> dashboardCounts() const;
    // Appointments dated `text`, or booked on or after `text`.
    QFuture<qint64> countAppointments(AppointmentCount by, const QString& text) const;
    // The five newest patients, newest first.
    QFuture<Records<Patient>> recentPatients() const;
    // Today's appointments, earliest first.
    QFuture<Records<Appointment>> todayAppointments() const;
    QFuture<MonthlyReport> monthlyReport(int year, int month) const;
    // The twelve months' reports of `year`, read together.
    QFuture<YearReport> yearReport(int year) const;
    // The earliest year of any patient, prescription or appointment; none in an
    // empty clinic.
    QFuture<std::optional<int>> firstRecordYear() const;

    // The statements of dashboardCounts ("total_patients", "today_appointments",
    // "monthly_prescriptions", "monthly_appointments") and of monthlyReport
    // ("new_patients", "prescriptions", "total_appointments", "completed_appointments",
    // "cancelled_appointments", "no_show_appointments"), in the order they run; those
    // of yearReport are the twelve months' in turn.
    static QList<Count> dashboardStatements(const QString& today, const QString& monthStart);
    static QList<Count> monthlyReportStatements(int year, int month);
    static QList<Count> yearReportStatements(int year);
    static QStringList firstRecordStatements();
    static QString recentPatientsStatement();

private:
    static Count appointmentCount(AppointmentCount by, const QString& text);

    DatabaseService& m_database;
};
