#include "data/AppointmentRepository.h"

#include "data/DatabaseService.h"
#include "data/RowStatements.h"

#include <string>

namespace {

const QString kAppointments = QStringLiteral("appointments");
constexpr auto kTable = DatabaseService::Table::Appointments;

// A stretch of the book in `order` (ASC: earliest first), each appointment with its
// stored columns and the patient's name read from the register where the patient is.
// The stretch's rows are found in an index alone (the date and time index gives the
// book's order; the rowid settles ties), and only they are read and joined with their
// patients: a stretch far down the book costs no more than the first.
QString stretchSql(const QString& condition, const QString& order = QStringLiteral("ASC")) {
    return QStringLiteral("SELECT a.id, a.patient_id, COALESCE(p.name, a.patient_name) AS patient_name, a.date, a.time, "
                          "a.duration_minutes, a.type, a.status, a.notes, a.created_at "
                          "FROM (SELECT rowid AS stretch_row FROM appointments %1 "
                          "ORDER BY date %2, time %2, rowid %2 LIMIT ? OFFSET ?) "
                          "JOIN appointments a ON a.rowid = stretch_row LEFT JOIN patients p ON p.id = a.patient_id "
                          "ORDER BY a.date %2, a.time %2, a.rowid %2")
        .arg(condition, order);
}

} // namespace

QFuture<Records<Appointment>> AppointmentRepository::queryAppointments(const QString& date, ListWindow window) const {
    return m_database.run([&service = m_database, date, window](SQLite::Database&) {
        // Kept: a page is asked at every scroll and its statement costs about as much to prepare as to read.
        static const std::string everyDay = stretchSql({}).toStdString();
        static const std::string oneDay = stretchSql(QStringLiteral("WHERE date = ?")).toStdString();
        const QVariantList limits{window.limit, window.offset};
        return Records<Appointment>::fromRows(
            date.isEmpty() ? RowStatements::readRows(service.keptStatement(everyDay.c_str()), limits)
                           : RowStatements::readRows(service.keptStatement(oneDay.c_str()), QVariantList{date} + limits));
    });
}

QFuture<qsizetype> AppointmentRepository::countAppointments(const QString& date) const {
    return m_database.runYielding([date](SQLite::Database& db) -> qsizetype {
        return date.isEmpty() ? RowStatements::count(db, QStringLiteral("SELECT count FROM record_counts "
                                                                         "WHERE name = 'appointments'"))
                              : RowStatements::count(
                                    db, QStringLiteral("SELECT count(*) AS count FROM appointments WHERE date = ?"), {date});
    });
}

QFuture<Records<Appointment>> AppointmentRepository::queryAppointmentsOfPatient(const QString& patientId,
                                                                               ListWindow window) const {
    return m_database.run([patientId, window](SQLite::Database& db) {
        // The patient index finds the patient's rows; a few thousand at most are sorted.
        return Records<Appointment>::fromRows(RowStatements::select(
            db, stretchSql(QStringLiteral("WHERE patient_id = ?"), QStringLiteral("DESC")),
            {patientId, window.limit, window.offset}));
    });
}

QFuture<qsizetype> AppointmentRepository::countAppointmentsOfPatient(const QString& patientId) const {
    return m_database.runYielding([patientId](SQLite::Database& db) -> qsizetype {
        return RowStatements::count(db, QStringLiteral("SELECT count(*) AS count FROM appointments WHERE patient_id = ?"),
                                    {patientId});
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
