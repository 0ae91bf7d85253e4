#include "features/appointments/AppointmentsController.h"

#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/RecordId.h"
#include "data/RowConversion.h"
#include "features/appointments/AppointmentReminder.h"
#include "ui/common/MessageBars.h"

#include <QCoroFuture>
#include <QPointer>

namespace {

constexpr int kBookableYears = 5;

} // namespace

AppointmentsController::AppointmentsController(QObject* parent)
    : AppointmentsController(DatabaseService::instance(), parent) {}

AppointmentsController::AppointmentsController(DatabaseService& database, QObject* parent)
    : QObject(parent), m_database(database), m_model(this),
      m_holder(this, [this](AppointmentsState replaced) { show(std::move(replaced)); }) {
    // The day remembered from the start is the day the page was opened.
    m_holder.publish({.selectedDate = Clock::todayText()});
}

AppointmentsController::~AppointmentsController() {
    AppointmentListModel::releaseElsewhere(m_holder.release().appointments);
}

QDate AppointmentsController::lastDate() { return Clock::now().date().addYears(kBookableYears); }

void AppointmentsController::show(AppointmentsState replaced) {
    m_model.replace(state().appointments, std::move(replaced.appointments));
    emit stateChanged();
}

QCoro::Task<> AppointmentsController::loadAppointments(std::optional<QString> day) {
    const QString chosen = day.value_or(state().selectedDate);
    m_holder.publish({.isLoading = true, .selectedDate = chosen});
    return load(chosen);
}

QCoro::Task<> AppointmentsController::loadAllAppointments() {
    m_holder.publish({.isLoading = true});
    return load(QString());
}

QCoro::Task<> AppointmentsController::load(QString day) {
    QPointer<AppointmentsController> self(this);
    const quint64 load = m_holder.startLoad();
    try {
        // Its own statement: g++ 12 can destroy the temporaries of a co_await
        // expression twice.
        QFuture<RowConversion::Converted<Appointment>> converting =
            RowConversion::convert(m_database.appointments().queryAppointments(day), state().appointments);
        RowConversion::Converted<Appointment> list = co_await converting;
        if (!self || !m_holder.takeAnswer(load))
            co_return;
        std::optional<QString> skipped = list.skippedMessage(QStringLiteral("appointment"));
        m_listLoaded = m_listLoaded || !m_holder.isClosed();
        m_holder.publish({.isLoading = false, .appointments = std::move(list.records), .errorMessage = std::move(skipped)});
    } catch (const std::exception& error) {
        if (self && m_holder.takeAnswer(load)) {
            m_listLoaded = m_listLoaded || !m_holder.isClosed();
            m_holder.publish({.isLoading = false, .errorMessage = StateHolder<AppointmentsState>::failureText(error)});
        }
    }
}

QCoro::Task<std::optional<QString>> AppointmentsController::scheduleAppointment(NewAppointment values) {
    return saveThenReload(
        [this, values = std::move(values)] {
            const Appointment appointment({
                .id = newRecordId(),
                .patientId = values.patientId,
                .patientName = values.patientName,
                .date = values.date,
                .time = values.time,
                .durationMinutes = values.durationMinutes,
                .type = values.type,
                .status = QStringLiteral("scheduled"),
                .notes = values.notes,
                .createdAt = Clock::nowTimestamp(),
            });
            return m_database.appointments().insertAppointmentRow(appointment.toRow());
        },
        QStringLiteral("Appointment scheduled"), QStringLiteral("Failed to schedule appointment: "));
}

QCoro::Task<> AppointmentsController::changeAppointmentStatus(QString id, QString status) {
    return changeThenReload(
        [this, id = std::move(id), status = std::move(status)] {
            return m_database.appointments().updateAppointmentStatus(id, status);
        },
        QStringLiteral("Status updated"), QStringLiteral("Failed to update status: "));
}

QCoro::Task<> AppointmentsController::deleteAppointment(QString id) {
    return changeThenReload([this, id = std::move(id)] { return m_database.appointments().deleteAppointmentRow(id); },
                            QStringLiteral("Appointment deleted"), QStringLiteral("Failed to delete appointment: "));
}

void AppointmentsController::remind(int row, const QString& id) {
    const Appointment* appointment = m_model.appointmentAt(row);
    if (appointment && appointment->id() == id)
        sendAppointmentReminder(*appointment);
}

QCoro::Task<> AppointmentsController::sendAppointmentReminder(Appointment appointment) {
    QPointer<AppointmentsController> self(this);
    try {
        const AppointmentReminder::Outcome outcome = co_await AppointmentReminder::send(m_database, std::move(appointment));
        if (self && !m_holder.isClosed() && outcome != AppointmentReminder::Outcome::Opened)
            MessageBars::instance().showWarning(AppointmentReminder::outcomeText(outcome));
    } catch (const std::exception& error) {
        if (self && !m_holder.isClosed())
            MessageBars::instance().showFailure(StateHolder<AppointmentsState>::failureText(error));
    }
}

template <typename Start>
QCoro::Task<> AppointmentsController::changeThenReload(Start start, QString successMessage, QString failurePrefix) {
    return m_holder.changeThenReload(std::move(start), std::move(successMessage), std::move(failurePrefix),
                                     [this] { return loadAppointments(); });
}

template <typename Start>
QCoro::Task<std::optional<QString>> AppointmentsController::saveThenReload(Start start, QString successMessage,
                                                                           QString failurePrefix) {
    return m_holder.saveThenReload(std::move(start), std::move(successMessage), std::move(failurePrefix),
                                   [this] { return loadAppointments(); });
}
