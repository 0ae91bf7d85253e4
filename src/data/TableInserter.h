#pragma once

#include "data/Row.h"

#include <QString>
#include <QStringList>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>
#include <vector>

// Inserts rows into one table with the row's keys as columns, in the row's order.
// The prepared statement is kept while consecutive rows have the same keys, which
// is what makes restoring a whole table fast.
class TableInserter {
public:
    TableInserter(SQLite::Database& db, QString table) : m_db(db), m_table(std::move(table)) {}

    // Returns the new rowid. An empty row inserts the table's defaults.
    qint64 insert(const Row& row);

private:
    void prepare(const QStringList& keys);

    SQLite::Database& m_db;
    QString m_table;
    QStringList m_keys;
    std::optional<SQLite::Statement> m_statement;
    std::vector<std::string> m_texts; // bound without a copy until the step
};
