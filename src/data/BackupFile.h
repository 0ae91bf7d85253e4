#pragma once

#include "data/JsonChecker.h"

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A backup file checked as JSON throughout, in small pieces, decoding nothing but
// the names of its members, and the members a restore reads located in it: the
// tables and the settings. A restore then decodes one row at a time, read from the
// file again, while it inserts; so what it holds is a piece and a row, whatever the
// file's size. Every byte is checked before the restore deletes anything, so a file
// that is not JSON throughout changes nothing.
class BackupFile {
public:
    // A buffer this size, used again and again, reads far faster than a big new one.
    static constexpr qsizetype defaultPieceSize = 1 << 20;

    // Throws AppError, before reading anything, for a path that is a folder, a pipe
    // or a device; then for a file that cannot be read, is not UTF-8 (a leading
    // byte-order mark is allowed) or not JSON; and "Not a Tessaloran backup file" for
    // JSON that is not an object or has none of the tables. Reads `pieceSize` bytes
    // at a time, here and when the file is read again.
    static BackupFile read(const QString& path, qsizetype pieceSize = defaultPieceSize);
    // The rows of each table in the file at `path`, which is checked as read() checks
    // it: how a written backup is verified. Throws AppError as read() does, and when
    // a table is not an array.
    static QHash<QString, qsizetype> countRows(const QString& path);

    static QString notABackupMessage() { return QStringLiteral("Not a Tessaloran backup file"); }
    // "patients", "prescriptions", "appointments".
    static const QStringList& tables();
    static QString settingsKey() { return QStringLiteral("settings"); }
    // The member near the start of a backup this program wrote that holds the row
    // count of each table; a restore does not read it.
    static QString rowCountsKey() { return QStringLiteral("row_counts"); }
    // The row counts of the backup at `path`, in the order of tables(), read from its
    // first few kilobytes only; none when they are not there (a file written by an
    // older version or by hand) or cannot be read.
    static std::optional<QList<qint64>> readRowCounts(const QString& path);

    // The file's size when it was read.
    qint64 size() const { return m_size; }
    // Of the tables and the settings; a repeated name: the last one counts.
    bool contains(const QString& key) const { return m_members.contains(key); }
    // Undefined when absent.
    QJsonValue::Type type(const QString& key) const;
    // The decoded value of `key`, read whole: for a small member such as the settings.
    // Undefined when absent.
    QJsonValue value(const QString& key) const;
    // Hands each element of the array `key`, decoded, to `take`, in order, one at a
    // time as the file is read again. Throws AppError when the file no longer holds
    // JSON there; what `take` throws ends the reading.
    void readElements(const QString& key, const std::function<void(const QJsonValue&)>& take) const;

private:
    BackupFile() = default;
    // Reads `member` again in pieces, each appended to `text`, then fed to `checker`.
    void readAgain(const JsonChecker::Item& member, QByteArray& text, JsonChecker& checker) const;

    QString m_path;
    qsizetype m_pieceSize = defaultPieceSize;
    qint64 m_size = 0;
    QHash<QString, JsonChecker::Item> m_members; // offsets in the file
};
