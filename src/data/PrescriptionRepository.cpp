#include "data/PrescriptionRepository.h"

#include "data/DatabaseService.h"
#include "data/RowStatements.h"

#include <string>

namespace {

const QString kPrescriptions = QStringLiteral("prescriptions");
constexpr auto kTable = DatabaseService::Table::Prescriptions;

// The stored columns, the patient's name read from the register where the patient is.
const QString kColumns = QStringLiteral(
    "SELECT r.id, r.patient_id, COALESCE(p.name, r.patient_name) AS patient_name, r.diagnosis, r.medications, "
    "r.notes, r.created_at ");
const QString kWithPatient = QStringLiteral("LEFT JOIN patients p ON p.id = r.patient_id ");

// A stretch newest first, of those `condition` keeps. The stretch's rows are found in
// an index alone (the creation index gives the order), and only they are read and
// joined with their patients: a stretch far down costs no more than the first.
QString stretchSql(const QString& condition) {
    return kColumns
        + QStringLiteral("FROM (SELECT rowid AS stretch_row FROM prescriptions %1 "
                         "ORDER BY created_at DESC, rowid DESC LIMIT ? OFFSET ?) "
                         "JOIN prescriptions r ON r.rowid = stretch_row ")
              .arg(condition)
        + kWithPatient + QStringLiteral("ORDER BY r.created_at DESC, r.rowid DESC");
}

} // namespace

QFuture<Records<Prescription>> PrescriptionRepository::queryPrescriptions(ListWindow window) const {
    return m_database.run([&service = m_database, window](SQLite::Database&) {
        // Kept: a page is asked at every scroll and its statement costs about as much to prepare as to read.
        static const std::string sql = stretchSql({}).toStdString();
        return Records<Prescription>::fromRows(
            RowStatements::readRows(service.keptStatement(sql.c_str()), {window.limit, window.offset}));
    });
}

QFuture<Records<Prescription>> PrescriptionRepository::queryPrescriptionsOfPatient(const QString& patientId,
                                                                                  ListWindow window) const {
    return m_database.run([patientId, window](SQLite::Database& db) {
        // The patient index finds the patient's rows; a few thousand at most are sorted.
        return Records<Prescription>::fromRows(RowStatements::select(
            db, stretchSql(QStringLiteral("WHERE patient_id = ?")), {patientId, window.limit, window.offset}));
    });
}

QFuture<qsizetype> PrescriptionRepository::countPrescriptionsOfPatient(const QString& patientId) const {
    return m_database.runYielding([patientId](SQLite::Database& db) -> qsizetype {
        return RowStatements::count(db, QStringLiteral("SELECT count(*) AS count FROM prescriptions WHERE patient_id = ?"),
                                    {patientId});
    });
}

QFuture<qsizetype> PrescriptionRepository::countPrescriptions() const {
    return m_database.run([](SQLite::Database& db) -> qsizetype {
        return RowStatements::count(db, QStringLiteral("SELECT count FROM record_counts WHERE name = 'prescriptions'"));
    });
}

QFuture<std::optional<Prescription>> PrescriptionRepository::queryPrescriptionById(const QString& id) const {
    return m_database.run([id](SQLite::Database& db) -> std::optional<Prescription> {
        const QList<Row> rows = RowStatements::select(
            db, kColumns + QStringLiteral("FROM prescriptions r ") + kWithPatient + QStringLiteral("WHERE r.id = ?"), {id});
        if (rows.isEmpty())
            return std::nullopt;
        return Prescription::fromRow(rows.constFirst());
    });
}

QFuture<qint64> PrescriptionRepository::insertPrescriptionRow(const Row& row) const {
    return m_database.write(kTable, [row](SQLite::Database& db) { return RowStatements::insertRow(db, kPrescriptions, row); });
}

QFuture<int> PrescriptionRepository::updatePrescriptionRow(const QString& id, const Row& row) const {
    return m_database.write(kTable, [id, row](SQLite::Database& db) {
        return RowStatements::updateRowById(db, kPrescriptions, id, row);
    });
}

QFuture<int> PrescriptionRepository::deletePrescriptionRow(const QString& id) const {
    return m_database.write(kTable, [id](SQLite::Database& db) {
        return RowStatements::deleteRows(db, kPrescriptions, QStringLiteral("id = ?"), {id});
    });
}
