#pragma once

#include "data/DatabaseService.h"

#include <QList>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

// A clinic of its own for one test: a temporary home whose Documents folder the
// program creates on first use, and settings held in memory.
class ClinicFixture {
public:
    explicit ClinicFixture(const QMap<QString, QString>& settings = {});

    DatabaseService& database() { return *m_database; }
    QString documentsPath() const { return m_home.filePath(QStringLiteral("Documents")); }
    QString databasePath() const;

    // Every row of `table` in rowid order, each as its SQL literal text
    // (quote()), so type and bytes are compared.
    QStringList dump(const QString& table);
    QMap<QString, QString> settings() const;

    // Runs `sql` on the store's connection, unannounced: damage as another program
    // could leave it (a renamed table, a trigger).
    void execute(const QString& sql);
    // Makes every later statement of `kind` (INSERT, UPDATE or DELETE) on `table`
    // fail with `text`.
    void failStatements(const QString& kind, const QString& table, const QString& text);

private:
    QTemporaryDir m_home;
    std::unique_ptr<DatabaseService> m_database;
};
