#include "data/BackupFile.h"

#include "core/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF"; // Windows editors start UTF-8 files with it

class Scanner {
public:
    explicit Scanner(const QByteArray& text) : m_text(text) {}

    qsizetype skipSpace(qsizetype pos) const {
        while (pos < m_text.size() && (m_text[pos] == ' ' || m_text[pos] == '\n' || m_text[pos] == '\r' || m_text[pos] == '\t'))
            ++pos;
        return pos;
    }
    bool at(qsizetype pos, char c) const { return pos < m_text.size() && m_text[pos] == c; }

    // The position after the string that starts at `pos`; -1 when unterminated.
    qsizetype skipString(qsizetype pos) const {
        for (++pos; pos < m_text.size(); ++pos) {
            if (m_text[pos] == '\\')
                ++pos;
            else if (m_text[pos] == '"')
                return pos + 1;
        }
        return -1;
    }

    // The position after the value that starts at `pos`; -1 when it is cut short.
    qsizetype skipValue(qsizetype pos) const {
        if (at(pos, '"'))
            return skipString(pos);
        if (!at(pos, '{') && !at(pos, '[')) {
            while (pos < m_text.size() && !QByteArrayView(",}] \n\r\t").contains(m_text[pos]))
                ++pos;
            return pos;
        }
        int depth = 0;
        while (pos < m_text.size()) {
            const char c = m_text[pos];
            if (c == '"') {
                pos = skipString(pos);
                if (pos < 0)
                    return -1;
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return pos + 1;
            ++pos;
        }
        return -1;
    }

private:
    const QByteArray& m_text;
};

// Decodes one JSON value; the parser takes only arrays and objects whole.
QJsonValue decode(const QByteArray& text, qsizetype begin, qsizetype end) {
    const bool container = text[begin] == '{' || text[begin] == '[';
    const QByteArray piece = container ? QByteArray::fromRawData(text.constData() + begin, end - begin)
                                       : '[' + text.mid(begin, end - begin) + ']';
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(piece, &error);
    if (error.error != QJsonParseError::NoError) {
        throw AppError(QStringLiteral("The file is not valid JSON: %1 at offset %2")
                           .arg(error.errorString())
                           .arg(begin + error.offset - (container ? 0 : 1)));
    }
    if (!container)
        return document.array().at(0);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// The reason a text the scanner could not take apart is refused; the text starts at `begin`.
[[noreturn]] void refuse(const QByteArray& text, qsizetype begin) {
    QJsonParseError error;
    QJsonDocument::fromJson(QByteArray::fromRawData(text.constData() + begin, text.size() - begin), &error);
    if (error.error != QJsonParseError::NoError) {
        throw AppError(
            QStringLiteral("The file is not valid JSON: %1 at offset %2").arg(error.errorString()).arg(begin + error.offset));
    }
    throw AppError(BackupFile::notABackupMessage());
}

[[noreturn]] void refuseToRead(const QString& path, const QString& reason) {
    throw AppError(QStringLiteral("Could not read %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

// The whole file. Only a regular file of at most `maxSize` bytes is opened: a
// pipe would block the read, and a device such as /dev/zero would never end.
QByteArray readWhole(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        refuseToRead(path, QStringLiteral("it is a folder, not a file"));
    if (info.exists() && !info.isFile())
        refuseToRead(path, QStringLiteral("it is not a regular file"));
    const QString tooLarge = QStringLiteral("the file is larger than 1 GiB, more than any backup");
    if (info.size() > BackupFile::maxSize)
        refuseToRead(path, tooLarge);
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        refuseToRead(path, input.errorString());
    QByteArray text = input.readAll();
    if (input.error() != QFileDevice::NoError)
        refuseToRead(path, input.errorString());
    if (text.size() > BackupFile::maxSize) // it grew while it was read
        refuseToRead(path, tooLarge);
    return text;
}

} // namespace

const QStringList& BackupFile::tables() {
    static const QStringList names = {QStringLiteral("patients"), QStringLiteral("prescriptions"),
                                      QStringLiteral("appointments")};
    return names;
}

BackupFile BackupFile::read(const QString& path) {
    BackupFile file;
    file.m_text = readWhole(path);
    const QByteArray& text = file.m_text;
    if (!QByteArrayView(text).isValidUtf8())
        throw AppError(QStringLiteral("The file is not valid UTF-8 text"));

    const Scanner scanner(text);
    const qsizetype start = text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    qsizetype pos = scanner.skipSpace(start);
    if (!scanner.at(pos, '{'))
        refuse(text, start);
    pos = scanner.skipSpace(pos + 1);
    if (scanner.at(pos, '}')) {
        pos = scanner.skipSpace(pos + 1);
    } else {
        while (true) {
            if (!scanner.at(pos, '"'))
                refuse(text, start);
            const qsizetype keyEnd = scanner.skipString(pos);
            if (keyEnd < 0)
                refuse(text, start);
            const QString key = decode(text, pos, keyEnd).toString();
            pos = scanner.skipSpace(keyEnd);
            if (!scanner.at(pos, ':'))
                refuse(text, start);
            const qsizetype begin = scanner.skipSpace(pos + 1);
            const qsizetype end = scanner.skipValue(begin);
            if (end <= begin)
                refuse(text, start);
            // A table is decoded when it is restored; of a repeated key only the last
            // counts, so an earlier table of the same name is checked now.
            const auto earlier = file.m_members.constFind(key);
            if (!tables().contains(key))
                decode(text, begin, end);
            else if (earlier != file.m_members.cend())
                decode(text, earlier->first, earlier->second);
            file.m_members.insert(key, {begin, end});
            pos = scanner.skipSpace(end);
            if (scanner.at(pos, ',')) {
                pos = scanner.skipSpace(pos + 1);
                continue;
            }
            if (!scanner.at(pos, '}'))
                refuse(text, start);
            pos = scanner.skipSpace(pos + 1);
            break;
        }
    }
    if (pos != text.size())
        refuse(text, start);
    if (std::none_of(tables().cbegin(), tables().cend(), [&file](const QString& table) { return file.contains(table); }))
        throw AppError(BackupFile::notABackupMessage());
    return file;
}

QJsonValue BackupFile::value(const QString& key) const {
    const auto found = m_members.constFind(key);
    if (found == m_members.cend())
        return QJsonValue(QJsonValue::Undefined);
    return decode(m_text, found->first, found->second);
}
