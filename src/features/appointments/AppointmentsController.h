#pragma once

#include "data/Appointment.h"
#include "features/appointments/AppointmentListModel.h"
#include "ui/common/RecordList.h"

#include <QDate>
#include <QQmlEngine>

// The appointment book of the appointments page: every appointment (on open, and
// after "All"), one day's, or today's and the later days' ("Upcoming"), earliest
// first, read again whenever the book changes. The remembered day starts as today.
// After a booking, an edit or a status change the book shows that appointment's day
// and asks the view to bring it into sight (`rowToShow`). Status changes, deletes
// and reminders are the page's own operations.
class AppointmentsController : public RecordList<AppointmentListModel> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY filterChanged)
    // The remembered day as a date, where the day picker opens.
    Q_PROPERTY(QDate selectedDay READ selectedDay NOTIFY filterChanged)
    Q_PROPERTY(Filter filter READ filter NOTIFY filterChanged)
    // The remembered day, when it is on show and can still be booked: where a new
    // appointment's form starts; empty otherwise.
    Q_PROPERTY(QString bookingDay READ bookingDay NOTIFY filterChanged)
    Q_PROPERTY(AppointmentListModel* appointments READ appointments CONSTANT)
    // The day filter reaches back to restored records; both pickers reach five years ahead.
    Q_PROPERTY(QDate firstFilterDate READ firstFilterDate CONSTANT)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)

public:
    // What the book shows: the remembered day, every day, or from today on.
    enum Filter { Day, All, Upcoming };
    Q_ENUM(Filter)

    // On the application's store.
    explicit AppointmentsController(QObject* parent = nullptr);
    explicit AppointmentsController(DatabaseService& store, QObject* parent = nullptr);

    QString selectedDate() const { return m_selectedDate; }
    QDate selectedDay() const { return QDate::fromString(m_selectedDate, Qt::ISODate); }
    Filter filter() const { return m_filter; }
    QString bookingDay() const;
    AppointmentListModel* appointments() { return &records(); }
    static QDate firstFilterDate() { return QDate(2000, 1, 1); }
    static QDate lastDate();

    // Each completes when its list is published.
    QCoro::Task<> showDay(QString day);
    QCoro::Task<> showAll();
    QCoro::Task<> showUpcoming();
    // Shows the day of appointment `id` and, once its row is in the list, emits
    // `rowToShow` with it; nothing when it is gone. Given its day (`day`, as a save
    // knows it), the day is read at once and the row found among the rows read; the
    // store is asked where the row stands only when they do not hold it.
    QCoro::Task<> showAppointment(QString id, QString day = {});
    // Says so, then shows the appointment's day with it in sight.
    QCoro::Task<> changeAppointmentStatus(QString id, QString status, QString day = {});
    // Says so; the list on show is read again without it.
    QCoro::Task<> deleteAppointment(QString id);
    // Opens the WhatsApp reminder of `appointment`; when nothing opens, says why on an
    // amber bar (a red one when the patient cannot be read).
    QCoro::Task<> sendAppointmentReminder(Appointment appointment);

    Q_INVOKABLE void loadAll() { showAll(); }
    Q_INVOKABLE void loadUpcoming() { showUpcoming(); }
    Q_INVOKABLE void loadDay(const QString& day) { showDay(day); }
    // The day `days` after the remembered one (before it when negative).
    Q_INVOKABLE void stepDay(int days);
    Q_INVOKABLE void loadToday();
    Q_INVOKABLE void reveal(const QString& id, const QString& day) { showAppointment(id, day); }
    Q_INVOKABLE void changeStatus(const QString& id, const QString& status, const QString& day) {
        changeAppointmentStatus(id, status, day);
    }
    Q_INVOKABLE void remove(const QString& id) { deleteAppointment(id); }
    // The appointment shown at `row`, when it is still the one with `id`.
    Q_INVOKABLE void remind(int row, const QString& id);

signals:
    void filterChanged();
    // The view brings `row` of the list into sight.
    void rowToShow(int row);

protected:
    QFuture<Records<Appointment>> query(ListWindow window) override;
    QFuture<qsizetype> queryCount() override;

private:
    void setFilter(const QString& day, Filter filter);
    // Emits rowToShow for the awaited row once the list holds it.
    void showPendingRow();

    QString m_selectedDate;
    Filter m_filter = All;
    int m_pendingRow = -1;
};
