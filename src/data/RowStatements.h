#pragma once

#include "data/Row.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

// The generic statement shapes every repository builds on. Values always travel
// as bound parameters; column names taken from a row are quoted as identifiers,
// so no key can change what a statement does.
namespace RowStatements {

QString quoteIdentifier(QStringView name);

// Binds a row value: none as NULL, text, integers, other numbers, booleans as 0
// or 1. Lists and maps cannot be stored and fail with AppError.
void bind(SQLite::Statement& statement, int index, const QVariant& value);
void bindAll(SQLite::Statement& statement, const QVariantList& arguments);

// The column names of `table`, in table order.
QStringList columnNames(SQLite::Database& db, const QString& table);

// Every remaining row of an executed statement, columns in result order.
QList<Row> readRows(SQLite::Statement& statement);
// Every row of a prepared statement (a kept one) with `arguments` bound.
QList<Row> readRows(SQLite::Statement& statement, const QVariantList& arguments);

QList<Row> select(SQLite::Database& db, const QString& sql, const QVariantList& arguments = {});
// "SELECT * FROM table", with " WHERE condition" when one is given.
QList<Row> selectRows(SQLite::Database& db, const QString& table, const QString& condition = {},
                      const QVariantList& arguments = {});
// The integer "count" column of the statement's first row.
qint64 count(SQLite::Database& db, const QString& sql, const QVariantList& arguments = {});

qint64 insertRow(SQLite::Database& db, const QString& table, const Row& row);
// Sets every column of `row` where "id = ?" matches `id`; returns the rows changed.
int updateRowById(SQLite::Database& db, const QString& table, const QString& id, const Row& row);
// "DELETE FROM table", with " WHERE condition" when one is given; returns the rows deleted.
int deleteRows(SQLite::Database& db, const QString& table, const QString& condition = {},
               const QVariantList& arguments = {});

} // namespace RowStatements
