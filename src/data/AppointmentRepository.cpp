#include "data/AppointmentRepository.h"

#include "data/DatabaseService.h"
#include "data/RowStatements.h"

namespace {
const QString kAppointments = QStringLiteral("appointments");
} // namespace

QFuture<QList<Row>> AppointmentRepository::queryAppointments(const QString& date) const {
    return m_database.run([date](SQLite::Database& db) {
        QStringList conditions;
        QVariantList arguments;
        if (!date.isEmpty()) {
            conditions.append(QStringLiteral("date = ?"));
            arguments.append(date);
        }
        const QString filter = conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));
        return RowStatements::select(
            db, QStringLiteral("SELECT * FROM appointments ") + filter + QStringLiteral(" ORDER BY date ASC, time ASC "),
            arguments);
    });
}

QFuture<qint64> AppointmentRepository::insertAppointmentRow(const Row& row) const {
    return m_database.run([row](SQLite::Database& db) { return RowStatements::insertRow(db, kAppointments, row); });
}

QFuture<int> AppointmentRepository::updateAppointmentStatus(const QString& id, const QString& status) const {
    return m_database.run([id, status](SQLite::Database& db) {
        return RowStatements::updateRowById(db, kAppointments, id, Row{{QStringLiteral("status"), status}});
    });
}

QFuture<int> AppointmentRepository::deleteAppointmentRow(const QString& id) const {
    return m_database.run(
        [id](SQLite::Database& db) { return RowStatements::deleteRows(db, kAppointments, QStringLiteral("id = ?"), {id}); });
}
