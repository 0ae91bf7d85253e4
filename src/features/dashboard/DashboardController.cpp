/*
 * Reads the dashboard's counts and two lists and hands them to QML. `read` gathers everything
 * first and returns a function that stores it, so a query that throws leaves the members as they
 * were. That function sets all three results before its one signal, so a listener never sees new
 * counts beside old lists.
 */
#include "features/dashboard/DashboardController.h"

#include "data/Clock.h"
#include "data/Records.h"
#include "features/dashboard/TodayAppointmentEntry.h"
#include "features/patients/PatientEntry.h"

DashboardController::DashboardController(QObject* parent) : DashboardController(DatabaseService::instance(), parent) {}

// Takes the store as a parameter, so the controller can run on one other than the process-wide
// instance.
DashboardController::DashboardController(DatabaseService& store, QObject* parent)
    : LoadingController(store, DatabaseService::allTables, parent), m_today(Clock::now().date()) {}

QCoro::Task<LoadingController::Answer> DashboardController::read() {
    // Asked at once: the one database thread still reads them one after another in
    // this order, but never waits for this thread between them.
    StatisticsRepository& statistics = store().statistics();
    // All three queries are started before the first is awaited; awaiting each call directly would
    // hold back the next one until this thread resumed.
    QFuture<DashboardCounts> counting = statistics.dashboardCounts();
    QFuture<Records<Patient>> readingPatients = statistics.recentPatients();
    QFuture<Records<Appointment>> readingAppointments = statistics.todayAppointments();
    const DashboardCounts counts = co_await counting;
    Records<Patient> patients = co_await readingPatients;
    Records<Appointment> appointments = co_await readingAppointments;
    // A damaged row is left out of its list, and said.
    const qsizetype skipped = patients.skipped() + appointments.skipped();
    // The lists are moved into the function and from there into the members, which is why it is
    // mutable and can deliver its lists only once.
    co_return [this, counts, patients = std::move(patients.list), appointments = std::move(appointments.list),
               skipped]() mutable {
        m_counts = counts;
        m_recentPatients = std::move(patients);
        m_todayAppointments = std::move(appointments);
        emit figuresChanged();
        // One message covers both lists: one damaged patient and two damaged appointments are told
        // as 3.
        if (skipped > 0)
            tellFailure(unreadableRecordsText(skipped, {}));
    };
}

// Wraps each record in a new entry on every call, in the order of the query.
QVariantList DashboardController::recentPatients() const {
    QVariantList entries;
    for (const Patient& patient : m_recentPatients)
        entries.append(QVariant::fromValue(PatientEntry(patient)));
    return entries;
}

QVariantList DashboardController::todayAppointmentList() const {
    QVariantList entries;
    for (const Appointment& appointment : m_todayAppointments)
        entries.append(QVariant::fromValue(TodayAppointmentEntry(appointment)));
    return entries;
}
