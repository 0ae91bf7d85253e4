#include "data/PatientRepository.h"

#include "data/DatabaseService.h"
#include "data/RowStatements.h"

#include <SQLiteCpp/Transaction.h>

namespace {
const QString kPatients = QStringLiteral("patients");
} // namespace

QFuture<QList<Row>> PatientRepository::queryPatients(const QString& search) const {
    return m_database.run([search](SQLite::Database& db) {
        if (search.isEmpty())
            return RowStatements::select(db, QStringLiteral("SELECT * FROM patients  ORDER BY created_at DESC"));
        const QString pattern = u'%' + search + u'%';
        return RowStatements::select(
            db, QStringLiteral("SELECT * FROM patients WHERE name LIKE ? OR phone LIKE ? ORDER BY created_at DESC"),
            {pattern, pattern});
    });
}

QFuture<std::optional<Row>> PatientRepository::queryPatientById(const QString& id) const {
    return m_database.run([id](SQLite::Database& db) -> std::optional<Row> {
        const QList<Row> rows = RowStatements::selectRows(db, kPatients, QStringLiteral("id = ?"), {id});
        if (rows.isEmpty())
            return std::nullopt;
        return rows.constFirst();
    });
}

QFuture<qint64> PatientRepository::insertPatientRow(const Row& row) const {
    return m_database.run([row](SQLite::Database& db) { return RowStatements::insertRow(db, kPatients, row); });
}

QFuture<int> PatientRepository::updatePatientRow(const QString& id, const Row& row) const {
    return m_database.run([id, row](SQLite::Database& db) { return RowStatements::updateRowById(db, kPatients, id, row); });
}

QFuture<int> PatientRepository::deletePatientWithRecords(const QString& id) const {
    return m_database.run([id](SQLite::Database& db) {
        SQLite::Transaction transaction(db);
        RowStatements::deleteRows(db, QStringLiteral("prescriptions"), QStringLiteral("patient_id = ?"), {id});
        RowStatements::deleteRows(db, QStringLiteral("appointments"), QStringLiteral("patient_id = ?"), {id});
        const int deleted = RowStatements::deleteRows(db, kPatients, QStringLiteral("id = ?"), {id});
        transaction.commit();
        return deleted;
    });
}
