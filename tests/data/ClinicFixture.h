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

private:
    QTemporaryDir m_home;
    std::unique_ptr<DatabaseService> m_database;
};
