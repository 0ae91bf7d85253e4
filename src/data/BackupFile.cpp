#include "data/BackupFile.h"

#include "core/AppError.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qsizetype kEagerLimit = 1 << 16; // members smaller than this are checked at once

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

// The reason a text the scanner could not take apart is refused.
[[noreturn]] void refuse(const QByteArray& text) {
    QJsonParseError error;
    QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw AppError(QStringLiteral("The file is not valid JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    throw AppError(BackupFile::notABackupMessage());
}

} // namespace

BackupFile BackupFile::read(const QString& path) {
    BackupFile file;
    {
        QFile input(path);
        if (!input.open(QIODevice::ReadOnly))
            throw AppError(QStringLiteral("Could not read %1: %2").arg(QDir::toNativeSeparators(path), input.errorString()));
        file.m_text = input.readAll();
        if (input.error() != QFileDevice::NoError)
            throw AppError(QStringLiteral("Could not read %1: %2").arg(QDir::toNativeSeparators(path), input.errorString()));
    }
    const QByteArray& text = file.m_text;
    if (!QByteArrayView(text).isValidUtf8())
        throw AppError(QStringLiteral("The file is not valid UTF-8 text"));

    const Scanner scanner(text);
    qsizetype pos = scanner.skipSpace(0);
    if (!scanner.at(pos, '{'))
        refuse(text);
    pos = scanner.skipSpace(pos + 1);
    if (scanner.at(pos, '}')) {
        pos = scanner.skipSpace(pos + 1);
    } else {
        while (true) {
            if (!scanner.at(pos, '"'))
                refuse(text);
            const qsizetype keyEnd = scanner.skipString(pos);
            if (keyEnd < 0)
                refuse(text);
            const QJsonValue key = decode(text, pos, keyEnd);
            pos = scanner.skipSpace(keyEnd);
            if (!scanner.at(pos, ':'))
                refuse(text);
            const qsizetype begin = scanner.skipSpace(pos + 1);
            const qsizetype end = scanner.skipValue(begin);
            if (end <= begin)
                refuse(text);
            if (end - begin < kEagerLimit)
                decode(text, begin, end);
            file.m_members.insert(key.toString(), {begin, end}); // a repeated key: the last one counts
            pos = scanner.skipSpace(end);
            if (scanner.at(pos, ',')) {
                pos = scanner.skipSpace(pos + 1);
                continue;
            }
            if (!scanner.at(pos, '}'))
                refuse(text);
            pos = scanner.skipSpace(pos + 1);
            break;
        }
    }
    if (pos != text.size())
        refuse(text);
    if (!file.contains(QStringLiteral("patients")) && !file.contains(QStringLiteral("prescriptions"))
        && !file.contains(QStringLiteral("appointments")))
        throw AppError(BackupFile::notABackupMessage());
    return file;
}

QJsonValue BackupFile::value(const QString& key) const {
    const auto found = m_members.constFind(key);
    if (found == m_members.cend())
        return QJsonValue(QJsonValue::Undefined);
    return decode(m_text, found->first, found->second);
}
