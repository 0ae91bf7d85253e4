#pragma once

#include "core/StateHolder.h"
#include "features/appointments/AppointmentListModel.h"
#include "features/appointments/AppointmentsState.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QQmlEngine>

#include <optional>

class DatabaseService;

// The state holder of the appointments feature: one immutable AppointmentsState,
// published through the properties below and `stateChanged`, and the operations of
// the page. The remembered day starts as today; every load without a day, and the
// reload after each change, uses it, also when "All" is on show. Lists are read on
// the database thread and converted off the interface thread; a list that cannot be
// read keeps the old one and sets `errorMessage`. Once closed (or destroyed) the
// controller publishes nothing more, while database work already started stands.
class AppointmentsController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY stateChanged)
    // The remembered day as a date, where the day picker opens.
    Q_PROPERTY(QDate selectedDay READ selectedDay NOTIFY stateChanged)
    Q_PROPERTY(int appointmentCount READ appointmentCount NOTIFY stateChanged)
    // The messages of the current state; empty when none.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(QString successMessage READ successMessage NOTIFY stateChanged)
    // True once a read has published its list, or failed.
    Q_PROPERTY(bool listLoaded READ listLoaded NOTIFY stateChanged)
    Q_PROPERTY(AppointmentListModel* appointments READ appointmentsModel CONSTANT)
    // The day filter reaches back to restored records; both pickers reach five years ahead.
    Q_PROPERTY(QDate firstFilterDate READ firstFilterDate CONSTANT)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)

public:
    // The values of a new appointment as the form gives them.
    struct NewAppointment {
        QString date;
        qint64 durationMinutes = 30;
        QString notes;
        QString patientId;
        std::optional<QString> patientName;
        QString time;
        std::optional<QString> type;
    };

    // On the application's database.
    explicit AppointmentsController(QObject* parent = nullptr);
    explicit AppointmentsController(DatabaseService& database, QObject* parent = nullptr);
    ~AppointmentsController() override;

    const AppointmentsState& state() const { return m_holder.state(); }

    // Each completes when its last state is published (after the reload).
    QCoro::Task<> loadAppointments(std::optional<QString> day = std::nullopt);
    QCoro::Task<> loadAllAppointments();
    // The form's save: a failure is returned ("Failed to schedule appointment: " and the
    // reason) rather than published, for the form to show; none once stored and reloaded.
    QCoro::Task<std::optional<QString>> scheduleAppointment(NewAppointment values);
    QCoro::Task<> changeAppointmentStatus(QString id, QString status);
    QCoro::Task<> deleteAppointment(QString id);
    // Opens the WhatsApp reminder of `appointment`; when nothing opens, says why on an
    // amber bar (a red one when the patient cannot be read).
    QCoro::Task<> sendAppointmentReminder(Appointment appointment);

    // Entry points for screens, which start an operation without waiting for it.
    Q_INVOKABLE void loadAll() { loadAllAppointments(); }
    Q_INVOKABLE void loadDay(const QString& day) { loadAppointments(day); }
    Q_INVOKABLE void changeStatus(const QString& id, const QString& status) { changeAppointmentStatus(id, status); }
    Q_INVOKABLE void remove(const QString& id) { deleteAppointment(id); }
    // The appointment shown at `row`, when it is still the one with `id`.
    Q_INVOKABLE void remind(int row, const QString& id);
    // Nothing is published from here on.
    Q_INVOKABLE void close() { m_holder.close(); }

    bool isLoading() const { return state().isLoading; }
    QString selectedDate() const { return state().selectedDate; }
    QDate selectedDay() const { return QDate::fromString(state().selectedDate, Qt::ISODate); }
    int appointmentCount() const { return int(state().appointments.size()); }
    QString errorMessage() const { return state().errorMessage.value_or(QString()); }
    QString successMessage() const { return state().successMessage.value_or(QString()); }
    bool listLoaded() const { return m_listLoaded; }
    AppointmentListModel* appointmentsModel() { return &m_model; }
    static QDate firstFilterDate() { return QDate(2000, 1, 1); }
    static QDate lastDate();

signals:
    void stateChanged();

private:
    void show(AppointmentsState replaced);
    // Reads `day` (every day when empty) and publishes the list or the failure.
    QCoro::Task<> load(QString day);
    template <typename Start>
    QCoro::Task<> changeThenReload(Start start, QString successMessage, QString failurePrefix);
    template <typename Start>
    QCoro::Task<std::optional<QString>> saveThenReload(Start start, QString successMessage, QString failurePrefix);

    DatabaseService& m_database;
    AppointmentListModel m_model;
    StateHolder<AppointmentsState> m_holder;
    bool m_listLoaded = false;
};
