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

// patient_fold(text) and patient_digits(text): what the search index holds of a name
// and a phone, as PatientSearch folds them. None stays none.
template <QString (*transform)(QStringView)>
void indexedText(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray text = transform(QString::fromUtf8(utf8Of(arguments[0]))).toUtf8();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void createFunction(sqlite3* connection, const char* name, int arguments,
                    void (*function)(sqlite3_context*, int, sqlite3_value**)) {
    const int result = sqlite3_create_function_v2(connection, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                  nullptr, function, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        throw SQLite::Exception(connection, result);
}

} // namespace

void PatientRepository::prepareConnection(sqlite3* connection) {
    createFunction(connection, "patient_matches", 3, &patientMatches);
    createFunction(connection, "patient_fold", 1, &indexedText<&PatientSearch::fold>);
    createFunction(connection, "patient_digits", 1, &indexedText<&PatientSearch::digits>);
}

namespace {

// While the register's rowid order is its creation order (the usual case), a search
// the index can serve walks the index's matches from the highest rowid down and stops
// at the end of its stretch, however many patients match.
// Otherwise a search that the index finds in at most this many patients is read from
// the index and sorted. One found in more reads the register newest first, testing
// each patient, and stops at the end of its stretch: the first screen then costs a few
// hundred rows. A stretch further down is read newest first while that tests fewer
// patients than the index finds (the matches read and sorted instead), roughly while
// (end of the stretch) x (patients) < (matches)².
constexpr qsizetype kFewMatches = 2000;

enum class Plan { Everyone, FromIndex, NewestFirst, IndexNewestFirst };

struct SearchPlan {
    Plan plan = Plan::Everyone;
    std::optional<PatientSearch::IndexQuery> index;
};

qint64 firstNumber(SQLite::Statement& statement) {
    statement.executeStep();
    const qint64 number = statement.getColumn(0).getInt64();
    statement.reset(); // a statement left unfinished would hold the file's read lock
    return number;
}

// How many patients the index finds, counting no further than `most` when given.
qint64 indexMatches(DatabaseService& service, const QString& query, std::optional<qint64> most) {
    SQLite::Statement& statement = service.keptStatement(
        most ? "SELECT count(*) FROM (SELECT 1 FROM patient_search WHERE patient_search MATCH ? LIMIT ?)"
             : "SELECT count(*) FROM patient_search WHERE patient_search MATCH ?");
    statement.bind(1, query.toStdString());
    if (most)
        statement.bind(2, int64_t(*most));
    return firstNumber(statement);
}

SearchPlan planFor(DatabaseService& service, const QString& search, ListWindow window) {
    if (search.isEmpty())
        return {};
    SearchPlan plan{Plan::NewestFirst, PatientSearch(search).indexQuery()};
    if (!plan.index)
        return plan;
    if (firstNumber(service.keptStatement("SELECT count FROM record_counts WHERE name = 'patients_out_of_order'")) == 0) {
        plan.plan = Plan::IndexNewestFirst;
        return plan;
    }
    // Every match is read anyway when the stretch has no end.
    if (window.limit < 0) {
        plan.plan = Plan::FromIndex;
        return plan;
    }
    const qint64 end = window.offset + window.limit;
    const qint64 matches = indexMatches(service, plan.index->text, window.offset == 0 ? std::optional(kFewMatches + 1)
                                                                                        : std::nullopt);
    // The highest rowid is as good as the number of patients here, and read at once.
    const bool fromIndex = matches <= kFewMatches
                           || (window.offset > 0
                               && end * firstNumber(service.keptStatement("SELECT max(rowid) FROM patients"))
                                      >= matches * matches);
    if (fromIndex)
        plan.plan = Plan::FromIndex;
    return plan;
}

// The statement of a stretch of the patients that `plan` finds, newest first (the
// later of two patients made in the same millisecond first), with `columns` of the
// patients. Its values: the index query (from the index), the search (unless every
// patient), the limit and the offset.
std::string pageSql(Plan plan, const std::string& columns) {
    const std::string newestFirst =
        " ORDER BY patients.created_at DESC, patients.rowid DESC LIMIT ? OFFSET ?";
    switch (plan) {
    case Plan::Everyone:
        return "SELECT " + columns + " FROM patients" + newestFirst;
    case Plan::FromIndex:
        // The index drives the read: the patients it finds, each tested as the search matches.
        return "SELECT " + columns + " FROM patient_search CROSS JOIN patients ON patients.rowid = patient_search.rowid "
               "WHERE patient_search MATCH ? AND patient_matches(patients.name, patients.phone, ?)" + newestFirst;
    case Plan::IndexNewestFirst:
        return "SELECT " + columns + " FROM patient_search CROSS JOIN patients ON patients.rowid = patient_search.rowid "
               "WHERE patient_search MATCH ? AND patient_matches(patients.name, patients.phone, ?) "
               "ORDER BY patient_search.rowid DESC LIMIT ? OFFSET ?";
    case Plan::NewestFirst:
        return "SELECT " + columns + " FROM patients INDEXED BY idx_patients_created "
               "WHERE patient_matches(patients.name, patients.phone, ?)" + newestFirst;
    }
    return {};
}

SQLite::Statement& pageStatement(DatabaseService& service, const QString& search, ListWindow window,
                                 const std::string& columns) {
    const SearchPlan plan = planFor(service, search, window);
    SQLite::Statement& statement = service.keptStatement(pageSql(plan.plan, columns).c_str());
    int value = 0;
    if (plan.plan == Plan::FromIndex || plan.plan == Plan::IndexNewestFirst)
        statement.bind(++value, plan.index->text.toStdString());
    if (plan.plan != Plan::Everyone)
        statement.bind(++value, search.toStdString());
    statement.bind(++value, int64_t(window.limit));
    statement.bind(++value, int64_t(window.offset));
    return statement;
}

} // namespace

QFuture<Records<Patient>> PatientRepository::queryPatients(const QString& search, ListWindow window) const {
    return m_database.run([&service = m_database, search, window](SQLite::Database&) {
        return Records<Patient>::fromRows(RowStatements::readRows(pageStatement(service, search, window, "patients.*")));
    });
}

QFuture<qsizetype> PatientRepository::countPatients(const QString& search) const {
    return m_database.runYielding([&service = m_database, search](SQLite::Database&) -> qsizetype {
        const std::optional<PatientSearch::IndexQuery> index =
            search.isEmpty() ? std::nullopt : PatientSearch(search).indexQuery();
        const char* sql = search.isEmpty() ? "SELECT count FROM record_counts WHERE name = 'patients'"
                          : !index         ? "SELECT count(*) FROM patients WHERE patient_matches(name, phone, ?)"
                          : index->exact   ? "SELECT count(*) FROM patient_search WHERE patient_search MATCH ?"
                                           : "SELECT count(*) FROM patient_search CROSS JOIN patients "
                                             "ON patients.rowid = patient_search.rowid WHERE patient_search MATCH ? "
                                             "AND patient_matches(patients.name, patients.phone, ?)";
        SQLite::Statement& statement = service.keptStatement(sql);
        int value = 0;
        if (index)
            statement.bind(++value, index->text.toStdString());
        if (!search.isEmpty() && !(index && index->exact))
            statement.bind(++value, search.toStdString());
        return qsizetype(firstNumber(statement));
    });
}

DatabaseCall<QList<PatientChoice>> PatientRepository::queryPatientChoices(const QString& search, int limit) const {
    return {m_database, [&service = m_database, search, limit](SQLite::Database&) {
        SQLite::Statement& statement =
            pageStatement(service, search, ListWindow{0, limit}, "patients.id, patients.name, patients.phone");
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
