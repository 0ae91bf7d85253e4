/*
 * Builds the SQL for common reads, counts and changes, runs it and hands rows back as Row lists. A
 * call prepares its statement, binds the arguments to the parameters from 1 upwards, then steps or
 * executes it. Table names, conditions and whole statement texts enter the SQL as they are given,
 * so values belong in the arguments. Reads gather their cells in one StoredRows that the returned
 * rows share.
 */
#include "data/RowStatements.h"

#include "core/AppError.h"
#include "data/TableInserter.h"

#include <sqlite3.h>

#include <vector>

namespace RowStatements {

namespace {

QString withCondition(QString sql, const QString& condition) {
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return sql;
}

} // namespace

QString quoteIdentifier(QStringView name) {
    QString quoted = name.toString();
    // A quote inside the name is doubled so that it cannot end the identifier: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void bind(SQLite::Statement& statement, int index, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        statement.bind(index);
        return;
    case QMetaType::QString:
        statement.bind(index, value.toString().toStdString());
        return;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        // The cast picks the int64_t overload: qint64 is long long, which on some platforms is a
        // different type of the same size and would make the call ambiguous. A bool goes through
        // here too, true as 1.
        statement.bind(index, int64_t(value.toLongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        statement.bind(index, value.toDouble());
        return;
    default:
        throw AppError(QStringLiteral("A value of type %1 cannot be stored in a column")
                           .arg(QString::fromLatin1(value.metaType().name())));
    }
}

void bindAll(SQLite::Statement& statement, const QVariantList& arguments) {
    // SQLite numbers parameters from 1, the list from 0. Parameters beyond the end of the list are
    // not touched.
    for (qsizetype i = 0; i < arguments.size(); ++i)
        bind(statement, int(i) + 1, arguments.at(i));
}

QStringList columnNames(SQLite::Database& db, const QString& table) {
    // The names are known once the statement is prepared, so it is never stepped and an empty
    // table works too.
    SQLite::Statement statement(db, "SELECT * FROM " + table.toStdString() + " LIMIT 0");
    QStringList names;
    for (int i = 0; i < statement.getColumnCount(); ++i)
        names.append(QString::fromUtf8(statement.getColumnName(i)));
    return names;
}

QList<Row> readRows(SQLite::Statement& statement) {
    const int columnCount = statement.getColumnCount();
    QStringList keys;
    keys.reserve(columnCount);
    for (int i = 0; i < columnCount; ++i)
        keys.append(QString::fromUtf8(statement.getColumnName(i)));

    // Cells are appended row by row with no row marker, so each column must add exactly one cell
    // per row; that is why NULL is stored as well.
    auto stored = std::make_shared<StoredRows>(columnCount);
    qsizetype rowCount = 0;
    // One column object per column for all rows: making one per value costs more than reading it.
    std::vector<SQLite::Column> columns;
    while (statement.executeStep()) {
        // Columns can be fetched only once a row is there, hence after the first step. They read
        // whatever row the statement stands on, so the same objects serve the later rows.
        if (columns.empty()) {
            columns.reserve(columnCount);
            for (int i = 0; i < columnCount; ++i)
                columns.push_back(statement.getColumn(i));
        }
        for (const SQLite::Column& column : columns) {
            switch (column.getType()) {
            case SQLITE_INTEGER:
                stored->appendInteger(column.getInt64());
                break;
            case SQLITE_FLOAT:
                stored->appendReal(column.getDouble());
                break;
            case SQLITE_TEXT: {
                // The text is fetched before its size: getText may convert the value to UTF-8, and
                // getBytes then gives the length of that form.
                const char* text = column.getText();
                stored->appendText(text, column.getBytes());
                break;
            }
            case SQLITE_BLOB: {
                const auto* blob = static_cast<const char*>(column.getBlob());
                // The bytes are copied because SQLite's pointer is good only until the next step.
                stored->appendBlob(QByteArray(blob, column.getBytes()));
                break;
            }
            default:
                stored->appendNull();
                break;
            }
        }
        ++rowCount;
    }
    // Drops the lookup tables used for sharing equal texts; the cells and texts stay.
    stored->finishAppending();
    QList<Row> rows;
    rows.reserve(rowCount);
    for (qsizetype i = 0; i < rowCount; ++i)
        rows.append(Row(keys, stored, i));
    return rows;
}

// Nothing here resets the statement, and SQLite refuses to bind to one that has been stepped and
// not reset, so the caller must pass it reset.
QList<Row> readRows(SQLite::Statement& statement, const QVariantList& arguments) {
    bindAll(statement, arguments);
    return readRows(statement);
}

QList<Row> select(SQLite::Database& db, const QString& sql, const QVariantList& arguments) {
    SQLite::Statement statement(db, sql.toStdString());
    bindAll(statement, arguments);
    return readRows(statement);
}

QList<Row> selectRows(SQLite::Database& db, const QString& table, const QString& condition,
                      const QVariantList& arguments) {
    return select(db, withCondition(QStringLiteral("SELECT * FROM ") + table, condition), arguments);
}

qint64 count(SQLite::Database& db, const QString& sql, const QVariantList& arguments) {
    SQLite::Statement statement(db, sql.toStdString());
    bindAll(statement, arguments);
    if (!statement.executeStep())
        throw AppError(QStringLiteral("The count statement returned no row"));
    // The column is found by name, so the SQL must call its result "count", for example with
    // "COUNT(*) as count".
    const SQLite::Column column = statement.getColumn("count");
    // NULL is no integer either, so a sum over no rows would fail here rather than pass as 0.
    if (!column.isInteger())
        throw AppError(QStringLiteral("The count statement returned no integer"));
    return column.getInt64();
}

qint64 insertRow(SQLite::Database& db, const QString& table, const Row& row) {
    return TableInserter(db, table).insert(row);
}

int updateRowById(SQLite::Database& db, const QString& table, const QString& id, const Row& row) {
    QStringList assignments;
    // The assignments follow the order of the row's keys, the same order in which values() is
    // bound below. The row needs at least one column, since SQL has no empty SET list.
    for (const QString& key : row.keys())
        assignments.append(quoteIdentifier(key) + QStringLiteral(" = ?"));
    SQLite::Statement statement(
        db, QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table, assignments.join(QStringLiteral(", "))).toStdString());
    bindAll(statement, row.values());
    // The id takes the parameter after the columns: with three columns they are 1 to 3 and the id
    // is 4.
    bind(statement, int(row.size()) + 1, id);
    return statement.exec();
}

// An empty condition deletes every row of the table.
int deleteRows(SQLite::Database& db, const QString& table, const QString& condition, const QVariantList& arguments) {
    SQLite::Statement statement(db, withCondition(QStringLiteral("DELETE FROM ") + table, condition).toStdString());
    bindAll(statement, arguments);
    return statement.exec();
}

} // namespace RowStatements
