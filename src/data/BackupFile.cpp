#include "data/BackupFile.h"

#include "core/AppError.h"
#include "data/JsonChecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstring>

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF"; // Windows editors start UTF-8 files with it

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

[[noreturn]] void refuseJson(const QString& reason, qsizetype offset) {
    throw AppError(QStringLiteral("The file is not valid JSON: %1 at offset %2").arg(reason).arg(offset));
}

// The text from `start` on is not JSON: the parser's reason when it finds one.
[[noreturn]] void refuse(const QByteArray& text, qsizetype start, qsizetype offset) {
    QJsonParseError error;
    QJsonDocument::fromJson(QByteArray::fromRawData(text.constData() + start, text.size() - start), &error);
    if (error.error != QJsonParseError::NoError)
        refuseJson(error.errorString(), start + error.offset);
    refuseJson(QStringLiteral("JSON does not allow what is there"), offset); // the parser is more lenient
}

[[noreturn]] void refuseToRead(const QString& path, const QString& reason) {
    throw AppError(QStringLiteral("Could not read %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

const QString kTooLarge = QStringLiteral("the file is larger than 1 GiB, more than any backup");

// Only a regular file of at most `maxSize` bytes is opened: a pipe would block
// the read, and a device such as /dev/zero would never end.
void openRegularFile(QFile& file) {
    const QFileInfo info(file.fileName());
    if (info.isDir())
        refuseToRead(file.fileName(), QStringLiteral("it is a folder, not a file"));
    if (info.exists() && !info.isFile())
        refuseToRead(file.fileName(), QStringLiteral("it is not a regular file"));
    if (info.size() > BackupFile::maxSize)
        refuseToRead(file.fileName(), kTooLarge);
    if (!file.open(QIODevice::ReadOnly))
        refuseToRead(file.fileName(), file.errorString());
}

QByteArray readWhole(const QString& path) {
    QFile input(path);
    openRegularFile(input);
    QByteArray text = input.readAll();
    if (input.error() != QFileDevice::NoError)
        refuseToRead(path, input.errorString());
    if (text.size() > BackupFile::maxSize) // it grew while it was read
        refuseToRead(path, kTooLarge);
    return text;
}

// The length of `text` up to the last whole UTF-8 sequence: the rest may go on in
// the next piece.
qsizetype wholeSequences(QByteArrayView text) {
    for (qsizetype i = text.size() - 1; i >= 0 && i >= text.size() - 4; --i) {
        const auto c = uchar(text[i]);
        if ((c & 0xC0) == 0x80)
            continue;
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return i + length <= text.size() ? text.size() : i;
    }
    return text.size();
}

void requireUtf8(QByteArrayView text) {
    if (!text.isValidUtf8())
        throw AppError(QStringLiteral("The file is not valid UTF-8 text"));
}

QString memberName(const JsonChecker::Member& member) {
    return decode(member.name, 0, member.name.size()).toString();
}

void requireTables(const QStringList& names) {
    const QStringList& tables = BackupFile::tables();
    if (std::none_of(tables.cbegin(), tables.cend(), [&names](const QString& table) { return names.contains(table); }))
        throw AppError(BackupFile::notABackupMessage());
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
    requireUtf8(text);
    const qsizetype start = text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    JsonChecker checker;
    if (!checker.feed(QByteArrayView(text).sliced(start)) || !checker.finish())
        refuse(text, start, start + checker.errorOffset());
    if (!checker.isObject())
        throw AppError(notABackupMessage());
    for (const JsonChecker::Member& member : checker.members()) // a repeated name: the last one counts
        file.m_members.insert(memberName(member), {start + member.begin, start + member.end});
    requireTables(file.m_members.keys());
    return file;
}

QHash<QString, qsizetype> BackupFile::countRows(const QString& path) {
    constexpr qsizetype kPiece = 1 << 20; // one small buffer, used again and again, is read far faster than a big new one
    QFile input(path);
    openRegularFile(input);
    QByteArray buffer(kPiece + 4, Qt::Uninitialized);
    qsizetype carried = 0; // the start of a UTF-8 sequence that the next piece completes
    qsizetype read = 0;
    JsonChecker checker;
    while (true) {
        const qint64 got = input.read(buffer.data() + carried, kPiece);
        if (got < 0)
            refuseToRead(path, input.errorString());
        const bool first = read == 0;
        read += got;
        if (read > maxSize)
            refuseToRead(path, kTooLarge);
        const qsizetype filled = carried + got;
        QByteArrayView piece(buffer.constData(), filled);
        if (got > 0)
            piece.truncate(wholeSequences(piece));
        requireUtf8(piece);
        carried = filled - piece.size();
        if (first && piece.startsWith(kByteOrderMark))
            piece = piece.sliced(kByteOrderMark.size());
        if (!checker.feed(piece) || got == 0)
            break;
        std::memmove(buffer.data(), buffer.constData() + filled - carried, size_t(carried));
    }
    if (!checker.finish())
        refuseJson(QStringLiteral("JSON does not allow what is there"), checker.errorOffset());
    if (!checker.isObject())
        throw AppError(notABackupMessage());
    QHash<QString, qsizetype> rows;
    for (const JsonChecker::Member& member : checker.members()) {
        const QString name = memberName(member);
        if (!tables().contains(name))
            continue;
        if (!member.isArray)
            throw AppError(QStringLiteral("\"%1\" is not an array").arg(name));
        rows.insert(name, member.elements);
    }
    requireTables(rows.keys());
    return rows;
}

QJsonValue BackupFile::value(const QString& key) const {
    const auto found = m_members.constFind(key);
    if (found == m_members.cend())
        return QJsonValue(QJsonValue::Undefined);
    return decode(m_text, found->first, found->second);
}
