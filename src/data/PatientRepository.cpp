#include "data/PatientRepository.h"

#include "data/DatabaseService.h"
#include "data/PatientSearch.h"
#include "data/RowStatements.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <memory>

namespace {

const QString kPatients = QStringLiteral("patients");

QByteArrayView utf8Of(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? QByteArrayView(text, sqlite3_value_bytes(value)) : QByteArrayView();
}

QString textOf(SQLite::Statement& statement, int column) {
    const SQLite::Column value = statement.getColumn(column);
    return value.getType() == SQLITE_TEXT ? QString::fromUtf8(value.getText(), value.getBytes()) : QString();
}

// patient_matches(name, phone, search): the search is prepared once a statement.
void patientMatches(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (const auto* prepared = static_cast<const PatientSearch*>(sqlite3_get_auxdata(context, 2))) {
        sqlite3_result_int(context, prepared->matchesUtf8(utf8Of(arguments[0]), utf8Of(arguments[1])));
        return;
    }
    auto search = std::make_unique<PatientSearch>(QString::fromUtf8(utf8Of(arguments[2])));
    const bool match = search->matchesUtf8(utf8Of(arguments[0]), utf8Of(arguments[1]));
    // SQLite may drop it at once; it is not used here again.
    sqlite3_set_auxdata(context, 2, search.release(), [](void* prepared) { delete static_cast<PatientSearch*>(prepared); });
    sqlite3_result_int(context, match);
}

} // namespace

void PatientRepository::prepareConnection(sqlite3* connection) {
    const int result = sqlite3_create_function_v2(connection, "patient_matches", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                  nullptr, &patientMatches, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        throw SQLite::Exception(connection, result);
}

QFuture<Records<Patient>> PatientRepository::queryPatients(const QString& search) const {
    return m_database.run([search](SQLite::Database& db) {
        if (search.isEmpty())
            return Records<Patient>::fromRows(
                RowStatements::select(db, QStringLiteral("SELECT * FROM patients ORDER BY created_at DESC")));
        return Records<Patient>::fromRows(RowStatements::select(
            db, QStringLiteral("SELECT * FROM patients WHERE patient_matches(name, phone, ?) ORDER BY created_at DESC"),
            {search}));
    });
}

DatabaseCall<QList<PatientChoice>> PatientRepository::queryPatientChoices(const QString& search, int limit) const {
    return {m_database, [&service = m_database, search, limit](SQLite::Database&) {
        SQLite::Statement& statement = service.keptStatement(
            search.isEmpty() ? "SELECT id, name, phone FROM patients ORDER BY created_at DESC LIMIT ?"
                             : "SELECT id, name, phone FROM patients WHERE patient_matches(name, phone, ?) "
                               "ORDER BY created_at DESC LIMIT ?");
        if (!search.isEmpty())
            statement.bind(1, search.toStdString());
        statement.bind(statement.getBindParameterCount(), limit);
        // Read straight into the choices: a keystroke's answer is on screen sooner
        // without the general row layer, and it is only ever these three texts.
        QList<PatientChoice> choices;
        while (statement.executeStep()) {
            PatientChoice choice{textOf(statement, 0), textOf(statement, 1), textOf(statement, 2)};
            if (!choice.id.isEmpty() && !choice.name.isEmpty())
                choices.append(std::move(choice));
        }
        return choices;
    }};
}

QFuture<std::optional<Patient>> PatientRepository::queryPatientById(const QString& id) const {
    return m_database.run([id](SQLite::Database& db) -> std::optional<Patient> {
        const QList<Row> rows = RowStatements::selectRows(db, kPatients, QStringLiteral("id = ?"), {id});
        if (rows.isEmpty())
            return std::nullopt;
        return Patient::fromRow(rows.constFirst());
    });
}

QFuture<qint64> PatientRepository::insertPatientRow(const Row& row) const {
    return m_database.write(DatabaseService::Table::Patients,
                            [row](SQLite::Database& db) { return RowStatements::insertRow(db, kPatients, row); });
}

QFuture<int> PatientRepository::updatePatientRow(const QString& id, const Row& row) const {
    return m_database.write(DatabaseService::Table::Patients, [id, row](SQLite::Database& db) {
        return RowStatements::updateRowById(db, kPatients, id, row);
    });
}

QFuture<int> PatientRepository::deletePatientWithRecords(const QString& id) const {
    return m_database.write(DatabaseService::allTables, [id](SQLite::Database& db) {
        SQLite::Transaction transaction(db);
        RowStatements::deleteRows(db, QStringLiteral("prescriptions"), QStringLiteral("patient_id = ?"), {id});
        RowStatements::deleteRows(db, QStringLiteral("appointments"), QStringLiteral("patient_id = ?"), {id});
        const int deleted = RowStatements::deleteRows(db, kPatients, QStringLiteral("id = ?"), {id});
        transaction.commit();
        return deleted;
    });
}
