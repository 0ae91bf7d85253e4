#pragma once

#include "data/Row.h"

#include <QFuture>
#include <QList>
#include <QString>

class DatabaseService;

// Operations on table "appointments". Rows are the column maps of
// Appointment::toRow / Appointment::fromRow.
class AppointmentRepository {
public:
    explicit AppointmentRepository(DatabaseService& database) : m_database(database) {}

    // Earliest first (date, then time). With a date "yyyy-MM-dd", only that day.
    QFuture<QList<Row>> queryAppointments(const QString& date = {}) const;
    QFuture<qint64> insertAppointmentRow(const Row& row) const;
    // Changes only the status; an unknown id changes nothing and is no error.
    QFuture<int> updateAppointmentStatus(const QString& id, const QString& status) const;
    QFuture<int> deleteAppointmentRow(const QString& id) const;

private:
    DatabaseService& m_database;
};
