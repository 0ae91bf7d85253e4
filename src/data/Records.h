#pragma once

#include "core/AppError.h"
#include "data/Row.h"

#include <QList>
#include <QtConcurrent>

#include <algorithm>
#include <exception>
#include <optional>

// "1 patient record could not be read", "3 patient records could not be read";
// without a noun, "1 record could not be read".
QString unreadableRecordsText(qsizetype count, const QString& noun);

// A row that could not be read as its record: where it stood in the read, its id
// as stored (of any type), and why.
struct UnreadableRow {
    qsizetype index = 0;
    QVariant id;
    QString reason;
};

// The records a read found, decoded on the database thread. A row that is not a
// valid record is left out and named: one damaged record must not hide the others.
template <typename Record>
struct Records {
    QList<Record> list;
    QList<UnreadableRow> unreadable;

    qsizetype skipped() const { return unreadable.size(); }

    // Long lists are decoded in slices on every core, short ones in place;
    // `Record::fromRow` throws for a row that is not a valid record.
    static Records fromRows(const QList<Row>& rows);

    // Why rows were left out, for the page's message; none when none were. Throws
    // when not one row could be read: that is an unreadable list, not an empty one.
    std::optional<QString> skippedMessage(const QString& noun) const {
        if (unreadable.isEmpty())
            return std::nullopt;
        if (list.isEmpty())
            throw AppError(unreadableRecordsText(skipped(), noun));
        return unreadableRecordsText(skipped(), noun);
    }
};

template <typename Record>
Records<Record> Records<Record>::fromRows(const QList<Row>& rows) {
    constexpr qsizetype kSlice = 4096;
    struct Slice {
        qsizetype start = 0;
        qsizetype kept = 0;
        QList<UnreadableRow> unreadable;
    };
    QList<Record> records(rows.size());
    Record* decoded = records.data();
    QList<Slice> slices;
    for (qsizetype start = 0; start < rows.size(); start += kSlice)
        slices.append(Slice{.start = start, .kept = 0, .unreadable = {}});
    // Each slice packs its good rows at its own start and counts them.
    const auto decodeSlice = [&rows, decoded](Slice& slice) {
        const qsizetype end = std::min(slice.start + kSlice, rows.size());
        Record* next = decoded + slice.start;
        for (qsizetype i = slice.start; i < end; ++i) {
            try {
                *next = Record::fromRow(rows.at(i));
                ++next;
            } catch (const std::exception& error) {
                slice.unreadable.append({i, rows.at(i).value(u"id"), QString::fromUtf8(error.what())});
            }
        }
        slice.kept = next - (decoded + slice.start);
    };
    // One slice is not worth waking other threads for.
    if (slices.size() == 1)
        decodeSlice(slices.first());
    else
        QtConcurrent::blockingMap(slices, decodeSlice);
    // Only when rows were left out: close the gaps they left between the slices.
    qsizetype kept = 0;
    QList<UnreadableRow> unreadable;
    for (Slice& slice : slices) {
        if (kept != slice.start)
            std::move(decoded + slice.start, decoded + slice.start + slice.kept, decoded + kept);
        kept += slice.kept;
        unreadable.append(std::move(slice.unreadable));
    }
    if (kept < rows.size())
        records.resize(kept);
    return {std::move(records), std::move(unreadable)};
}
