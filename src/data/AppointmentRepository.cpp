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

QFuture<Records<Appointment>> AppointmentRepository::queryAppointmentsFrom(const QString& fromDate,
                                                                          ListWindow window) const {
    return m_database.run([&service = m_database, fromDate, window](SQLite::Database&) {
        // Kept, as the day's pages: one is read at every scroll.
        static const std::string fromDay = stretchSql(QStringLiteral("WHERE date >= ?")).toStdString();
        return Records<Appointment>::fromRows(
            RowStatements::readRows(service.keptStatement(fromDay.c_str()), {fromDate, window.limit, window.offset}));
    });
}

QFuture<qsizetype> AppointmentRepository::countAppointmentsFrom(const QString& fromDate) const {
    return m_database.runYielding([fromDate](SQLite::Database& db) -> qsizetype {
        return RowStatements::count(db, QStringLiteral("SELECT count(*) AS count FROM appointments WHERE date >= ?"),
                                    {fromDate});
    });
}

QFuture<Records<Appointment>> AppointmentRepository::queryOverlapping(const QString& date, const QString& time,
                                                                      int durationMinutes, const QString& exceptId) const {
    const QDate day = QDate::fromString(date, Qt::ISODate);
    const QString before = day.addDays(-1).toString(Qt::ISODate);
    const QString after = day.addDays(1).toString(Qt::ISODate);
    const QTime start = QTime::fromString(time, QStringLiteral("HH:mm"));
    const int startMinute = start.hour() * 60 + start.minute();
    return m_database.run([=, &service = m_database](SQLite::Database&) {
        // Minutes from the start of `date`. The three days' scheduled rows (a status
        // of none reads as scheduled) come from the status and date index, which
        // leaves out the outcomes of a busy day; only those that meet the span are read
        // whole. Kept: it is asked at every save, and preparing it costs about a third
        // of reading a busy day.
        static const std::string sql = QStringLiteral(
            "WITH candidates AS ("
            "SELECT rowid AS booked_row, date, time, duration_minutes FROM appointments "
            "WHERE status = 'scheduled' AND date IN (?1, ?2, ?3) AND id <> ?4 UNION ALL "
            "SELECT rowid, date, time, duration_minutes FROM appointments "
            "WHERE status IS NULL AND date IN (?1, ?2, ?3) AND id <> ?4), "
            "booked AS (SELECT booked_row, "
            "(CASE date WHEN ?1 THEN -1440 WHEN ?3 THEN 1440 ELSE 0 END) "
            "+ CAST(substr(time, 1, instr(time, ':') - 1) AS INTEGER) * 60 "
            "+ CAST(substr(time, instr(time, ':') + 1) AS INTEGER) AS start_minute, "
            "COALESCE(duration_minutes, 30) AS length FROM candidates) "
            "SELECT a.id, a.patient_id, COALESCE(p.name, a.patient_name) AS patient_name, a.date, a.time, "
            "a.duration_minutes, a.type, a.status, a.notes, a.created_at "
            "FROM booked JOIN appointments a ON a.rowid = booked_row LEFT JOIN patients p ON p.id = a.patient_id "
            "WHERE start_minute < ?6 AND start_minute + length > ?5 ORDER BY start_minute, a.rowid").toStdString();
        return Records<Appointment>::fromRows(RowStatements::readRows(
            service.keptStatement(sql.c_str()), {before, date, after, exceptId, startMinute, startMinute + durationMinutes}));
    });
}

QFuture<std::optional<AppointmentRepository::Place>> AppointmentRepository::placeOfAppointment(const QString& id) const {
    return m_database.run([&service = m_database, id](SQLite::Database&) -> std::optional<Place> {
        // Counted in the date and time index, in the order of the day's list; kept, as
        // the day's pages that follow it.
        const QList<Row> rows = RowStatements::readRows(
            service.keptStatement("SELECT x.date, (SELECT count(*) FROM appointments a WHERE a.date = x.date "
                                  "AND (a.time, a.rowid) < (x.time, x.rowid)) AS row_index "
                                  "FROM appointments x WHERE x.id = ?"),
            {id});
        if (rows.isEmpty())
            return std::nullopt;
        return Place{.date = rows.constFirst().value(QStringLiteral("date")).toString(),
                     .row = rows.constFirst().value(QStringLiteral("row_index")).toInt()};
    });
}

QFuture<qint64> AppointmentRepository::insertAppointmentRow(const Row& row) const {
    return m_database.write(kTable, [row](SQLite::Database& db) { return RowStatements::insertRow(db, kAppointments, row); });
}

QFuture<int> AppointmentRepository::updateAppointmentRow(const QString& id, const Row& row) const {
    return m_database.write(kTable, [id, row](SQLite::Database& db) {
        return RowStatements::updateRowById(db, kAppointments, id, row);
    });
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
