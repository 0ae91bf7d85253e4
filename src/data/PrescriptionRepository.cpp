#include "data/PrescriptionRepository.h"

#include "data/DatabaseService.h"
#include "data/RowStatements.h"

namespace {
const QString kPrescriptions = QStringLiteral("prescriptions");
} // namespace

QFuture<QList<Row>> PrescriptionRepository::queryPrescriptions() const {
    return m_database.run([](SQLite::Database& db) {
        return RowStatements::select(db, QStringLiteral("SELECT * FROM prescriptions  ORDER BY created_at DESC "));
    });
}

QFuture<std::optional<Row>> PrescriptionRepository::queryPrescriptionById(const QString& id) const {
    return m_database.run([id](SQLite::Database& db) -> std::optional<Row> {
        const QList<Row> rows = RowStatements::selectRows(db, kPrescriptions, QStringLiteral("id = ?"), {id});
        if (rows.isEmpty())
            return std::nullopt;
        return rows.constFirst();
    });
}

QFuture<qint64> PrescriptionRepository::insertPrescriptionRow(const Row& row) const {
    return m_database.run([row](SQLite::Database& db) { return RowStatements::insertRow(db, kPrescriptions, row); });
}

QFuture<int> PrescriptionRepository::deletePrescriptionRow(const QString& id) const {
    return m_database.run(
        [id](SQLite::Database& db) { return RowStatements::deleteRows(db, kPrescriptions, QStringLiteral("id = ?"), {id}); });
}
