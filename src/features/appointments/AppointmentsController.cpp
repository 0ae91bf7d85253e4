#include "features/appointments/AppointmentsController.h"

#include "core/AppError.h"
#include "core/WhileAlive.h"
#include "data/Clock.h"
#include "features/appointments/AppointmentReminder.h"
#include "ui/common/MessageBars.h"

namespace {

constexpr int kBookableYears = 5;

} // namespace

AppointmentsController::AppointmentsController(QObject* parent)
    : AppointmentsController(DatabaseService::instance(), parent) {}

// The day remembered from the start is the day the page was opened.
AppointmentsController::AppointmentsController(DatabaseService& store, QObject* parent)
    : RecordList(store, DatabaseService::Table::Appointments | DatabaseService::Table::Patients,
                 QStringLiteral("appointment"), parent),
      m_selectedDate(Clock::todayText()) {}

QDate AppointmentsController::lastDate() { return Clock::now().date().addYears(kBookableYears); }

void AppointmentsController::setFilter(const QString& day, bool all) {
    if (day == m_selectedDate && all == m_showingAll)
        return;
    m_selectedDate = day;
    m_showingAll = all;
    queryChanged();
    emit filterChanged();
}

QCoro::Task<> AppointmentsController::showDay(QString day) {
    setFilter(day, false);
    return load();
}

QCoro::Task<> AppointmentsController::showAll() {
    setFilter(m_selectedDate, true);
    return load();
}

QFuture<Records<Appointment>> AppointmentsController::query(ListWindow window) {
    return store().appointments().queryAppointments(m_showingAll ? QString() : m_selectedDate, window);
}

QFuture<qsizetype> AppointmentsController::queryCount() {
    return store().appointments().countAppointments(m_showingAll ? QString() : m_selectedDate);
}

QCoro::Task<> AppointmentsController::changeThenShowDay(QFuture<int> writing, QString successText,
                                                        QString failurePrefix) {
    // Set before the store announces the change, so that the reload it brings reads the day.
    const bool all = m_showingAll;
    setFilter(m_selectedDate, false);
    try {
        if (co_await whileAlive(this, writing))
            tellSuccess(successText);
    } catch (const std::exception& error) {
        // Nothing changed: nothing is read again, and the list on show stays what it was.
        setFilter(m_selectedDate, all);
        tellFailure(failurePrefix + failureText(error));
    }
}

QCoro::Task<> AppointmentsController::changeAppointmentStatus(QString id, QString status) {
    return changeThenShowDay(store().appointments().updateAppointmentStatus(id, status), QStringLiteral("Status updated"),
                             QStringLiteral("Failed to update status: "));
}

QCoro::Task<> AppointmentsController::deleteAppointment(QString id) {
    return changeThenShowDay(store().appointments().deleteAppointmentRow(id), QStringLiteral("Appointment deleted"),
                             QStringLiteral("Failed to delete appointment: "));
}

void AppointmentsController::remind(int row, const QString& id) {
    const Appointment* appointment = records().appointmentAt(row);
    if (appointment && appointment->id() == id)
        sendAppointmentReminder(*appointment);
}

QCoro::Task<> AppointmentsController::sendAppointmentReminder(Appointment appointment) {
    try {
        const std::optional<AppointmentReminder::Outcome> outcome =
            co_await whileAlive(this, AppointmentReminder::send(store(), std::move(appointment)));
        if (outcome && *outcome != AppointmentReminder::Outcome::Opened && !isClosed())
            MessageBars::instance().showWarning(AppointmentReminder::outcomeText(*outcome));
    } catch (const std::exception& error) {
        tellFailure(failureText(error));
    }
}
