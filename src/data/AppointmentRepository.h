#pragma once

#include "data/Appointment.h"
#include "data/ListWindow.h"
#include "data/Records.h"
#include "data/Row.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

class DatabaseService;

// Operations on table "appointments". Reads come decoded on the database thread, each
// appointment with its patient's current name (the stored copy only when the patient
// is gone); writes take the column maps of Appointment::toRow and are announced by
// the store's `changed`.
class AppointmentRepository {
public:
    explicit AppointmentRepository(DatabaseService& database) : m_database(database) {}

    // Earliest first (date, then time), the stretch `window` of them. With a date
    // "yyyy-MM-dd", only that day's.
    QFuture<Records<Appointment>> queryAppointments(const QString& date = {}, ListWindow window = {}) const;
    // How many queryAppointments finds; a read that yields (DatabaseService::runYielding).
    QFuture<qsizetype> countAppointments(const QString& date = {}) const;
    // One patient's, newest first (date, then time), the stretch `window` of them.
    QFuture<Records<Appointment>> queryAppointmentsOfPatient(const QString& patientId, ListWindow window = {}) const;
    // How many queryAppointmentsOfPatient finds; a read that yields.
    QFuture<qsizetype> countAppointmentsOfPatient(const QString& patientId) const;
    // From the day `fromDate` ("yyyy-MM-dd") on, earliest first, the stretch `window`.
    QFuture<Records<Appointment>> queryAppointmentsFrom(const QString& fromDate, ListWindow window = {}) const;
    // How many queryAppointmentsFrom finds; a read that yields.
    QFuture<qsizetype> countAppointmentsFrom(const QString& fromDate) const;

    // The scheduled appointments, other than `exceptId`, whose time (from `time` for
    // its duration) meets `time` to `time` + `durationMinutes` on `date`, earliest
    // first. One of the evening before that runs past midnight counts, and so does
    // one of the next morning that a late booking runs into; one that ends as the
    // other starts does not.
    QFuture<Records<Appointment>> queryOverlapping(const QString& date, const QString& time, int durationMinutes,
                                                   const QString& exceptId = {}) const;

    // Where an appointment stands in its day's list (queryAppointments with its date).
    struct Place {
        QString date;
        int row = 0;
    };
    // None when there is no appointment `id`.
    QFuture<std::optional<Place>> placeOfAppointment(const QString& id) const;

    QFuture<qint64> insertAppointmentRow(const Row& row) const;
    // Sets the columns of `row` of appointment `id`; returns the rows changed (0 when
    // it is gone).
    QFuture<int> updateAppointmentRow(const QString& id, const Row& row) const;
    // Changes only the status; an unknown id changes nothing and is no error.
    QFuture<int> updateAppointmentStatus(const QString& id, const QString& status) const;
    QFuture<int> deleteAppointmentRow(const QString& id) const;

private:
    DatabaseService& m_database;
};
