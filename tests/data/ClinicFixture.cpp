/*
 * Builds the clinic a test works on: a database under a temporary home, and the shared AppServices
 * opened on an in-memory store with the given settings. Reads and writes of the tables go through
 * DatabaseService::run and block until it answers, so a test sees their effect in order.
 * AppServices is one instance for the process, so a new fixture opens it again for the tests that
 * follow.
 */
#include "ClinicFixture.h"

#include "AsyncWait.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QDir>

#include <SQLiteCpp/Statement.h>

ClinicFixture::ClinicFixture(const QMap<QString, QString>& settings) {
    Q_ASSERT(m_home.isValid());
    m_database = std::make_unique<DatabaseService>(DocumentsFolder::at(documentsPath()));
    AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(settings));
}

QString ClinicFixture::databasePath() const {
    return QDir(documentsPath()).filePath(QStringLiteral("Tessaloran/tessaloran.db"));
}

// The column names come from the table itself. For columns id and name the query is SELECT
// quote(id) || ',' || quote(name). A bare NULL would turn the whole joined row into NULL; quote()
// gives the word NULL instead.
QStringList ClinicFixture::dump(const QString& table) {
    return resultOf(m_database->run([table](SQLite::Database& db) {
        QStringList columns;
        SQLite::Statement info(db, "PRAGMA table_info(" + table.toStdString() + ")");
        while (info.executeStep())
            columns.append(QStringLiteral("quote(%1)").arg(QString::fromUtf8(info.getColumn(1).getText())));
        SQLite::Statement rows(
            db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(QStringLiteral(" || ',' || ")), table).toStdString());
        QStringList lines;
        while (rows.executeStep())
            lines.append(QString::fromUtf8(rows.getColumn(0).getText()));
        return lines;
    }));
}

void ClinicFixture::execute(const QString& sql) {
    resultOf(m_database->run([sql](SQLite::Database& db) { db.exec(sql.toStdString()); }));
}

void ClinicFixture::failStatements(const QString& kind, const QString& table, const QString& text) {
    execute(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END").arg(kind, table, text));
}

QMap<QString, QString> ClinicFixture::settings() const {
    QMap<QString, QString> values;
    for (const auto& [key, value] : AppServices::instance().exportSettings())
        values.insert(key, value);
    // Inserted after the exported values, so this key holds what lastBackup() answers.
    values.insert(QStringLiteral("last_backup"), AppServices::instance().lastBackup());
    return values;
}
