#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>

#include <utility>

// A backup file read whole, its top-level members located but the three tables
// not yet decoded: a restore decodes one table at a time, so it holds the file's
// text and one decoded table instead of the whole decoded document (which takes
// about three times the text).
class BackupFile {
public:
    // Throws AppError for a file that cannot be read, is not UTF-8 or not JSON,
    // and "Not a Tessaloran backup file" for JSON that is not an object or has
    // none of "patients", "prescriptions", "appointments".
    static BackupFile read(const QString& path);
    static QString notABackupMessage() { return QStringLiteral("Not a Tessaloran backup file"); }

    bool contains(const QString& key) const { return m_members.contains(key); }
    // The decoded value of `key`; undefined when absent. Throws AppError when the
    // value is not valid JSON.
    QJsonValue value(const QString& key) const;

private:
    QByteArray m_text;
    QHash<QString, std::pair<qsizetype, qsizetype>> m_members; // begin and end of each value
};
