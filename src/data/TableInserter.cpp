/*
 * Turns a row into a bound INSERT and runs it. insert() calls prepare() when there is no statement
 * yet or the keys, or their order, differ from the last row's, then binds, steps and resets the
 * kept statement.
 */
#include "data/TableInserter.h"

#include "data/RowStatements.h"

qint64 TableInserter::insert(const Row& row) {
    if (!m_statement || row.keys() != m_keys)
        prepare(row.keys());
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QVariant& value = row.valueAt(i);
        const int index = int(i) + 1;
        if (value.typeId() == QMetaType::QString) {
            // SQLite gets only a pointer here, so the UTF-8 bytes stay in m_texts until the step.
            m_texts[size_t(i)] = value.toString().toStdString();
            m_statement->bindNoCopy(index, m_texts[size_t(i)]);
        } else {
            RowStatements::bind(*m_statement, index, value);
        }
    }
    try {
        m_statement->exec();
    } catch (...) {
        m_statement->tryReset();
        throw;
    }
    m_statement->reset();
    return m_db.getLastInsertRowid();
}

void TableInserter::prepare(const QStringList& keys) {
    m_statement.reset();
    QString sql = QStringLiteral("INSERT INTO %1").arg(m_table);
    if (keys.isEmpty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList columns;
        for (const QString& key : keys)
            columns.append(RowStatements::quoteIdentifier(key));
        sql += QStringLiteral(" (%1) VALUES (%2)")
                   .arg(columns.join(QStringLiteral(", ")),
                        QStringList(keys.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    }
    m_statement.emplace(m_db, sql.toStdString());
    m_keys = keys;
    // One slot for each column, sized up front, so binding never moves a string already bound.
    m_texts.assign(size_t(keys.size()), std::string());
}
