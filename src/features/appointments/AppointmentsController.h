#pragma once

#include "data/Appointment.h"
#include "features/appointments/AppointmentListModel.h"
#include "ui/common/RecordList.h"

#include <QDate>
#include <QQmlEngine>

// The appointment book of the appointments page: every appointment (on open, and
// after "All"), or one day's, earliest first, read again whenever the book changes.
// The remembered day starts as today; the day button shows it whether or not "All"
// is on show. Status changes, deletes and reminders are the page's own operations.
class AppointmentsController : public RecordList<AppointmentListModel> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY filterChanged)
    // The remembered day as a date, where the day picker opens.
    Q_PROPERTY(QDate selectedDay READ selectedDay NOTIFY filterChanged)
    // True while every appointment is on show rather than the remembered day's.
    Q_PROPERTY(bool showingAll READ showingAll NOTIFY filterChanged)
    Q_PROPERTY(AppointmentListModel* appointments READ appointments CONSTANT)
    // The day filter reaches back to restored records; both pickers reach five years ahead.
    Q_PROPERTY(QDate firstFilterDate READ firstFilterDate CONSTANT)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)

public:
    // On the application's store.
    explicit AppointmentsController(QObject* parent = nullptr);
    explicit AppointmentsController(DatabaseService& store, QObject* parent = nullptr);

    QString selectedDate() const { return m_selectedDate; }
    QDate selectedDay() const { return QDate::fromString(m_selectedDate, Qt::ISODate); }
    bool showingAll() const { return m_showingAll; }
    AppointmentListModel* appointments() { return &records(); }
    static QDate firstFilterDate() { return QDate(2000, 1, 1); }
    static QDate lastDate();

    // Each completes when its list is published.
    QCoro::Task<> showDay(QString day);
    QCoro::Task<> showAll();
    QCoro::Task<> changeAppointmentStatus(QString id, QString status);
    QCoro::Task<> deleteAppointment(QString id);
    // Opens the WhatsApp reminder of `appointment`; when nothing opens, says why on an
    // amber bar (a red one when the patient cannot be read).
    QCoro::Task<> sendAppointmentReminder(Appointment appointment);

    Q_INVOKABLE void loadAll() { showAll(); }
    Q_INVOKABLE void loadDay(const QString& day) { showDay(day); }
    Q_INVOKABLE void changeStatus(const QString& id, const QString& status) { changeAppointmentStatus(id, status); }
    Q_INVOKABLE void remove(const QString& id) { deleteAppointment(id); }
    // The appointment shown at `row`, when it is still the one with `id`.
    Q_INVOKABLE void remind(int row, const QString& id);

signals:
    void filterChanged();

protected:
    QFuture<Records<Appointment>> query(ListWindow window) override;
    QFuture<qsizetype> queryCount() override;

private:
    void setFilter(const QString& day, bool all);
    // The page's own change: after it the remembered day's list is shown, also when
    // every day was on show. A change that fails says why and leaves the list as it was.
    QCoro::Task<> changeThenShowDay(QFuture<int> writing, QString successText, QString failurePrefix);

    QString m_selectedDate;
    bool m_showingAll = true;
};
