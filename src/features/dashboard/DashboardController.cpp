#include "features/dashboard/DashboardController.h"

#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/RowConversion.h"
#include "features/dashboard/TodayAppointmentEntry.h"
#include "features/patients/PatientEntry.h"

#include <QCoroFuture>
#include <QPointer>

DashboardController::DashboardController(QObject* parent) : DashboardController(DatabaseService::instance(), parent) {}

DashboardController::DashboardController(DatabaseService& database, QObject* parent)
    : QObject(parent), m_database(database), m_holder(this, [this](DashboardState) { emit stateChanged(); }),
      m_today(Clock::now().date()) {}

QCoro::Task<> DashboardController::loadDashboard() {
    QPointer<DashboardController> self(this);
    const quint64 load = m_holder.startLoad();
    m_holder.publish({.isLoading = true});
    try {
        // Asked at once: the one database thread still reads them one after another
        // in this order, but never waits for this thread between them.
        StatisticsRepository& statistics = m_database.statistics();
        QFuture<DashboardCounts> counting = statistics.dashboardCounts();
        QFuture<RowConversion::Converted<Patient>> readingPatients =
            RowConversion::convert(statistics.recentPatientRows(), state().recentPatients);
        QFuture<RowConversion::Converted<Appointment>> readingAppointments =
            RowConversion::convert(statistics.todayAppointmentRows(), state().todayAppointmentList);
        const DashboardCounts counts = co_await counting;
        RowConversion::Converted<Patient> patients = co_await readingPatients;
        RowConversion::Converted<Appointment> appointments = co_await readingAppointments;
        if (!self || !m_holder.takeAnswer(load))
            co_return;
        // A damaged row is left out of its list, and said.
        const qsizetype skipped = patients.skipped + appointments.skipped;
        std::optional<QString> error;
        if (skipped > 0)
            error = RowConversion::skippedText(skipped, {});
        m_loadedOnce = true;
        m_loadError.clear();
        m_holder.publish({.isLoading = false,
                          .counts = counts,
                          .recentPatients = std::move(patients.records),
                          .todayAppointmentList = std::move(appointments.records),
                          .errorMessage = std::move(error)});
    } catch (const std::exception& error) {
        if (!self || !m_holder.takeAnswer(load))
            co_return;
        m_loadedOnce = true;
        m_loadError = StateHolder<DashboardState>::failureText(error);
        m_holder.publish({.isLoading = false, .errorMessage = m_loadError});
    }
}

QVariantList DashboardController::recentPatients() const {
    QVariantList entries;
    for (const Patient& patient : state().recentPatients)
        entries.append(QVariant::fromValue(PatientEntry(patient)));
    return entries;
}

QVariantList DashboardController::todayAppointmentList() const {
    QVariantList entries;
    for (const Appointment& appointment : state().todayAppointmentList)
        entries.append(QVariant::fromValue(TodayAppointmentEntry(appointment)));
    return entries;
}
