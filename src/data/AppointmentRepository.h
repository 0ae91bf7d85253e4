#pragma once

#include "data/Appointment.h"
#include "data/ListWindow.h"
#include "data/Records.h"
#include "data/Row.h"

#include <QFuture>
#include <QList>
#include <QString>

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
    QFuture<qint64> insertAppointmentRow(const Row& row) const;
    // Changes only the status; an unknown id changes nothing and is no error.
    QFuture<int> updateAppointmentStatus(const QString& id, const QString& status) const;
    QFuture<int> deleteAppointmentRow(const QString& id) const;

private:
    DatabaseService& m_database;
};
