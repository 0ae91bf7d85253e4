#include "data/AppointmentRepository.h"

#include "data/DatabaseService.h"
#include "data/RowStatements.h"

namespace {

const QString kAppointments = QStringLiteral("appointments");
constexpr auto kTable = DatabaseService::Table::Appointments;

// The stored columns, the patient's name read from the register where the patient is.
const QString kSelect = QStringLiteral(
    "SELECT a.id, a.patient_id, COALESCE(p.name, a.patient_name) AS patient_name, a.date, a.time, "
    "a.duration_minutes, a.type, a.status, a.notes, a.created_at "
    "FROM appointments a LEFT JOIN patients p ON p.id = a.patient_id ");

} // namespace

QFuture<Records<Appointment>> AppointmentRepository::queryAppointments(const QString& date, ListWindow window) const {
    return m_database.run([date, window](SQLite::Database& db) {
        // Read by the date and time index, which gives the order; the rowid settles ties.
        const QString stretch = QStringLiteral("ORDER BY a.date ASC, a.time ASC, a.rowid ASC LIMIT ? OFFSET ?");
        const QVariantList limits{window.limit, window.offset};
        return Records<Appointment>::fromRows(
            date.isEmpty() ? RowStatements::select(db, kSelect + stretch, limits)
                           : RowStatements::select(db, kSelect + QStringLiteral("WHERE a.date = ? ") + stretch,
                                                   QVariantList{date} + limits));
    });
}

QFuture<qsizetype> AppointmentRepository::countAppointments(const QString& date) const {
    return m_database.runYielding([date](SQLite::Database& db) -> qsizetype {
        return date.isEmpty() ? RowStatements::count(db, QStringLiteral("SELECT count(*) AS count FROM appointments"))
                              : RowStatements::count(
                                    db, QStringLiteral("SELECT count(*) AS count FROM appointments WHERE date = ?"), {date});
    });
}

QFuture<qint64> AppointmentRepository::insertAppointmentRow(const Row& row) const {
    return m_database.write(kTable, [row](SQLite::Database& db) { return RowStatements::insertRow(db, kAppointments, row); });
}

QFuture<int> AppointmentRepository::updateAppointmentStatus(const QString& id, const QString& status) const {
    return m_database.write(kTable, [id, status](SQLite::Database& db) {
        return RowStatements::updateRowById(db, kAppointments, id, Row{{QStringLiteral("status"), status}});
    });
}

QFuture<int> AppointmentRepository::deleteAppointmentRow(const QString& id) const {
    return m_database.write(kTable, [id](SQLite::Database& db) {
        return RowStatements::deleteRows(db, kAppointments, QStringLiteral("id = ?"), {id});
    });
}
