/*
 * Reads a backup without holding it whole: one pass checks all of its JSON and notes where each
 * member a restore needs lies in the file. Later calls use those offsets to read just one member
 * again, either whole or element by element. The kind of a member is answered from the notes
 * alone. Row counts come either from the same full pass or, as a quick answer that may be none,
 * from the head of the file.
 */
#include "data/BackupFile.h"

#include "core/AppError.h"
#include "data/TextFileReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

[[noreturn]] void refuseJson(const QString& reason, qint64 offset) {
    throw AppError(QStringLiteral("The file is not valid JSON: %1 at offset %2").arg(reason).arg(offset));
}

// The checker stopped at `start` + its error offset in the file.
[[noreturn]] void refuse(const JsonChecker& checker, qint64 start) {
    refuseJson(checker.errorString(), start + checker.errorOffset());
}

// Decodes one JSON value that begins at `offset` in the file; the parser takes only
// arrays and objects whole.
QJsonValue decode(QByteArrayView text, qint64 offset) {
    const bool container = text.front() == '{' || text.front() == '[';
    // A bare value such as 12 is parsed as [12] and taken out again below. A container is parsed
    // in place without a copy, so `text` must stay valid until the parse is done.
    const QByteArray whole =
        container ? QByteArray::fromRawData(text.data(), text.size()) : '[' + text.toByteArray() + ']';
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(whole, &error);
    // The added bracket shifts the parser's offsets by one: an error at 3 in the wrapped text is
    // at 2 in the value.
    if (error.error != QJsonParseError::NoError)
        refuseJson(error.errorString(), offset + error.offset - (container ? 0 : 1));
    if (!container)
        return document.array().at(0);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// `item` with its offsets in the file, where its checker's text began at `start`.
JsonChecker::Item inFile(JsonChecker::Item item, qint64 start) {
    item.begin += start;
    item.end += start;
    return item;
}

// Checks all that `reader` reads as JSON and gives the members of the top-level
// object a restore reads; a repeated name: the last one counts.
QHash<QString, JsonChecker::Item> checkedMembers(TextFileReader& reader) {
    QHash<QString, JsonChecker::Item> members;
    JsonChecker checker([&](const JsonChecker::Item& item) {
        if (item.name.isEmpty()) // an element of a top-level array
            return;
        const QString name = decode(item.name, 0).toString();
        if (BackupFile::tables().contains(name) || name == BackupFile::settingsKey())
            members.insert(name, inFile(item, reader.textStart()));
    });
    for (QByteArrayView piece = reader.next(); !piece.isEmpty(); piece = reader.next()) {
        if (!checker.feed(piece))
            refuse(checker, reader.textStart());
    }
    // Each piece can be well formed so far while the file stops inside a value; only the end of
    // the input shows that.
    if (!checker.finish())
        refuse(checker, reader.textStart());
    if (!checker.isObject())
        throw AppError(BackupFile::notABackupMessage());
    return members;
}

// One table is enough: a backup of patients alone passes, while one with only settings is refused.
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

BackupFile BackupFile::read(const QString& path, qsizetype pieceSize) {
    BackupFile file;
    file.m_path = path;
    file.m_pieceSize = pieceSize;
    TextFileReader reader(path, pieceSize);
    file.m_members = checkedMembers(reader);
    file.m_size = reader.size();
    // The settings member may be among these names, but it does not count as a table.
    requireTables(file.m_members.keys());
    return file;
}

QHash<QString, qsizetype> BackupFile::countRows(const QString& path) {
    TextFileReader reader(path, defaultPieceSize);
    const QHash<QString, JsonChecker::Item> members = checkedMembers(reader);
    QHash<QString, qsizetype> rows;
    for (const QString& table : tables()) {
        const auto found = members.constFind(table);
        // An absent table gets no entry, which keeps it apart from an empty one, whose count is 0.
        if (found == members.cend())
            continue;
        if (!found->isArray())
            throw AppError(QStringLiteral("\"%1\" is not an array").arg(table));
        // The checker counted the elements during its pass, so no row is decoded for this.
        rows.insert(table, found->elements);
    }
    requireTables(rows.keys());
    return rows;
}

// Gives the counts in the order of tables(), or none when any of them cannot be had from the first
// piece of the file. The remaining text is not checked, so an answer here does not mean the file
// is valid.
std::optional<QList<qint64>> BackupFile::readRowCounts(const QString& path) {
    constexpr qsizetype kHead = 4096;
    try {
        TextFileReader reader(path, kHead);
        const QByteArray head = reader.next().toByteArray();
        std::optional<JsonChecker::Item> found;
        JsonChecker checker([&found](const JsonChecker::Item& item) {
            // Here the first member of that name counts, and its name is compared as written,
            // quotes included.
            if (!found && item.name == '"' + rowCountsKey().toUtf8() + '"')
                found = item;
        });
        // The head may end inside a value, so the result is not looked at and finish() is not
        // called; a member already reported stays usable.
        checker.feed(head);
        if (!found || found->first != '{')
            return std::nullopt;
        const QJsonObject counts = decode(QByteArrayView(head).sliced(found->begin, found->end - found->begin), 0).toObject();
        QList<qint64> rows;
        for (const QString& table : tables()) {
            const QJsonValue count = counts.value(table);
            // A missing count is not a number either, so one absent or negative count discards the
            // whole answer rather than giving a partial list.
            if (!count.isDouble() || count.toDouble() < 0)
                return std::nullopt;
            rows.append(qint64(count.toDouble()));
        }
        return rows;
    } catch (const AppError&) {
        // A file that cannot be read or decoded gives none here, where the full pass would throw.
        return std::nullopt;
    }
}

QJsonValue::Type BackupFile::type(const QString& key) const {
    const auto found = m_members.constFind(key);
    if (found == m_members.cend())
        return QJsonValue::Undefined;
    // The first character decides the kind of a value already checked as JSON, so the file is not
    // opened again. What remains for the default is a digit or a minus sign.
    switch (found->first) {
    case '[':
        return QJsonValue::Array;
    case '{':
        return QJsonValue::Object;
    case '"':
        return QJsonValue::String;
    case 'n':
        return QJsonValue::Null;
    case 't':
    case 'f':
        return QJsonValue::Bool;
    default:
        return QJsonValue::Double;
    }
}

QJsonValue BackupFile::value(const QString& key) const {
    const auto found = m_members.constFind(key);
    if (found == m_members.cend())
        return QJsonValue(QJsonValue::Undefined);
    QByteArray text;
    JsonChecker checker;
    // Fills `text` with the whole member, so memory grows with its size; readElements keeps only
    // the part not yet handed on.
    readAgain(*found, text, checker);
    return decode(text, found->begin);
}

// Hands on each element as soon as its end is read. A later piece may still be refused, so `take`
// can have received elements before this throws.
void BackupFile::readElements(const QString& key, const std::function<void(const QJsonValue&)>& take) const {
    const JsonChecker::Item array = m_members.value(key);
    QByteArray pending;             // the text after the last element handed on
    qint64 pendingAt = array.begin; // its offset in the file
    JsonChecker checker([&](const JsonChecker::Item& element) {
        const qint64 begin = array.begin + element.begin;
        const qint64 end = array.begin + element.end;
        // Offsets from the checker count from the array's start, while `pending` starts at
        // `pendingAt`. With `pendingAt` 130 and an element from 132 to 150, the slice skips 2
        // bytes and takes 18; then 20 are removed and `pendingAt` becomes 150. Decoding must come
        // before the removal, as it reads from `pending`.
        const QJsonValue value = decode(QByteArrayView(pending).sliced(begin - pendingAt, end - begin), begin);
        pending.remove(0, end - pendingAt);
        pendingAt = end;
        take(value);
    });
    readAgain(array, pending, checker);
}

// The file may have changed since it was read, so what is read again is checked again.
void BackupFile::readAgain(const JsonChecker::Item& member, QByteArray& text, JsonChecker& checker) const {
    TextFileReader reader(m_path, m_pieceSize);
    reader.setRange(member.begin, member.end);
    for (QByteArrayView piece = reader.next(); !piece.isEmpty(); piece = reader.next()) {
        // Appended before feeding, because the checker's callback cuts elements out of this text
        // while feed() runs. The checker itself reads `piece`, so the callback may shorten `text`
        // meanwhile.
        text.append(piece);
        if (!checker.feed(piece))
            refuse(checker, member.begin);
    }
    // The range must still hold one complete JSON value; if it breaks off, the error gives its
    // position in the file, not in the member.
    if (!checker.finish())
        refuse(checker, member.begin);
}
