#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <utility>

// A backup file read whole, checked as JSON throughout and its top-level members
// located, but nothing decoded: a restore decodes one table at a time inside its
// transaction, so it holds the file's text and one decoded table instead of the
// whole decoded document (which takes about three times the text). Every member,
// whatever its size, is checked when the file is read, so a file that is not JSON
// throughout is refused before anything is deleted.
class BackupFile {
public:
    // The largest file read: a clinic's backup is far smaller.
    static constexpr qint64 maxSize = qint64(1) << 30;

    // Throws AppError, before reading anything, for a path that is a folder, a pipe
    // or a device, or a file over 1 GiB; then for a file that cannot be read, is not
    // UTF-8 (a leading byte-order mark is allowed) or not JSON; and "Not a Tessaloran
    // backup file" for JSON that is not an object or has none of the tables.
    static BackupFile read(const QString& path);
    // The rows of each table in the file at `path`, which is checked as read()
    // checks it but read in small pieces and never decoded: how a written backup
    // is verified. Throws AppError as read() does, and when a table is not an array.
    static QHash<QString, qsizetype> countRows(const QString& path);

    static QString notABackupMessage() { return QStringLiteral("Not a Tessaloran backup file"); }
    // "patients", "prescriptions", "appointments".
    static const QStringList& tables();

    bool contains(const QString& key) const { return m_members.contains(key); }
    // The decoded value of `key`; undefined when absent.
    QJsonValue value(const QString& key) const;

private:
    QByteArray m_text;
    QHash<QString, std::pair<qsizetype, qsizetype>> m_members; // begin and end of each value
};
