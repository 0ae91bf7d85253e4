/*
 * Runs the appointment book around one filter, made of a remembered day and a mode. The show
 * functions set the filter and call load(); query() and queryCount() turn the same filter into
 * store requests. To bring an appointment into sight, its row is kept in m_pendingRow until the
 * list is loaded and its count covers that row, and then rowToShow is emitted once. Operations
 * that wait on the store go through whileAlive(), whose result is tested before the object is used
 * again.
 */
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
      m_selectedDate(Clock::todayText()) {
    // A row beyond the known count cannot be shown yet, so every change of the count tries it
    // again.
    connect(this, &ListController::countChanged, this, &AppointmentsController::showPendingRow);
}

// Worked out from the clock at each call. addYears() keeps the date valid: 29 February 2028 gives
// 28 February 2033.
QDate AppointmentsController::lastDate() { return Clock::now().date().addYears(kBookableYears); }

QString AppointmentsController::bookingDay() const {
    const QDate day = selectedDay();
    // Both ends count: today and lastDate() itself can be booked, yesterday cannot.
    return m_filter == Day && day >= Clock::now().date() && day <= lastDate() ? m_selectedDate : QString();
}

void AppointmentsController::setFilter(const QString& day, Filter filter) {
    if (day == m_selectedDate && filter == m_filter)
        return;
    m_selectedDate = day;
    m_filter = filter;
    // The awaited row belongs to the old filter and would point at another record in the new list.
    // Callers that want a row shown must therefore set m_pendingRow after setFilter().
    m_pendingRow = -1;
    queryChanged();
    emit filterChanged();
}

// Not a coroutine itself: the filter has changed by the time the call returns, and the caller gets
// the task of load().
QCoro::Task<> AppointmentsController::showDay(QString day) {
    setFilter(day, Day);
    return load();
}

QCoro::Task<> AppointmentsController::showAll() {
    // The remembered day is passed back unchanged, so stepDay() can go on from it after a spell in
    // another mode.
    setFilter(m_selectedDate, All);
    return load();
}

QCoro::Task<> AppointmentsController::showUpcoming() {
    setFilter(m_selectedDate, Upcoming);
    return load();
}

void AppointmentsController::stepDay(int days) {
    // Falls back to today when the remembered text is no ISO date. One step from 2024-01-31 gives
    // 2024-02-01.
    const QDate day = selectedDay().isValid() ? selectedDay() : Clock::now().date();
    showDay(day.addDays(days).toString(Qt::ISODate));
}

void AppointmentsController::loadToday() { showDay(Clock::todayText()); }

// Today is looked up at each read, so after midnight the next Upcoming read starts from the new
// day.
QFuture<Records<Appointment>> AppointmentsController::query(ListWindow window) {
    switch (m_filter) {
    case Day:
        return store().appointments().queryAppointments(m_selectedDate, window);
    case Upcoming:
        return store().appointments().queryAppointmentsFrom(Clock::todayText(), window);
    case All:
        break;
    }
    return store().appointments().queryAppointments(QString(), window);
}

// Must select the same rows as query(), case by case, since showPendingRow() compares a row of the
// list with this count.
QFuture<qsizetype> AppointmentsController::queryCount() {
    switch (m_filter) {
    case Day:
        return store().appointments().countAppointments(m_selectedDate);
    case Upcoming:
        return store().appointments().countAppointmentsFrom(Clock::todayText());
    case All:
        break;
    }
    return store().appointments().countAppointments(QString());
}

QCoro::Task<> AppointmentsController::showAppointment(QString id, QString day) {
    try {
        if (!day.isEmpty()) {
            setFilter(day, Day);
            if (!co_await whileAlive(this, load()))
                co_return;
            // A day's first page holds most days whole.
            if (const std::optional<int> row = records().readRowOf(id)) {
                m_pendingRow = *row;
                showPendingRow();
                co_return;
            }
        }
        // Two optionals are nested: the outer one comes from whileAlive(), the inner one from the
        // repository. Both must hold a value before the place is read.
        const std::optional<std::optional<AppointmentRepository::Place>> place =
            co_await whileAlive(this, store().appointments().placeOfAppointment(id));
        if (!place || !*place)
            co_return;
        // Compared before setFilter() overwrites both members. When the right day is already on
        // show, no second load is needed.
        const bool anotherDay = (*place)->date != m_selectedDate || m_filter != Day;
        setFilter((*place)->date, Day);
        m_pendingRow = (*place)->row;
        if (anotherDay && !co_await whileAlive(this, load()))
            co_return;
        showPendingRow();
    } catch (const std::exception& error) {
        tellFailure(failureText(error));
    }
}

void AppointmentsController::showPendingRow() {
    // A long day is counted after its first page is shown; the row waits for the count.
    if (m_pendingRow < 0 || isLoading() || m_pendingRow >= count())
        return;
    // The row is cleared before the signal goes out, so a later change of the count does not emit
    // it again. With row 120, a count of 50 waits and a count of 121 emits.
    emit rowToShow(std::exchange(m_pendingRow, -1));
}

QCoro::Task<> AppointmentsController::changeAppointmentStatus(QString id, QString status, QString day) {
    try {
        if (!co_await whileAlive(this, store().appointments().updateAppointmentStatus(id, status)))
            co_return;
    } catch (const std::exception& error) {
        tellFailure(QStringLiteral("Failed to update status: ") + failureText(error));
        co_return;
    }
    // Reported before the list is read again: the status is already stored, and showAppointment()
    // reports a failure of its own.
    tellSuccess(QStringLiteral("Status updated"));
    co_await showAppointment(id, day);
}

QCoro::Task<> AppointmentsController::deleteAppointment(QString id) {
    return change(store().appointments().deleteAppointmentRow(id), QStringLiteral("Appointment deleted"),
                  QStringLiteral("Failed to delete appointment: "));
}

void AppointmentsController::remind(int row, const QString& id) {
    const Appointment* appointment = records().appointmentAt(row);
    // The list may have been read again since the view took its row number, so the id must still
    // match. The record is copied into the call and does not depend on the list afterwards.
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
