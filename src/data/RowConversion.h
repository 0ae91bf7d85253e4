#pragma once

#include "core/AppError.h"
#include "data/Row.h"

#include <QFuture>
#include <QList>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <exception>
#include <optional>

// Rows of a read become records off the interface thread. A row that is not a valid
// record is left out and counted: one damaged record must not hide the others.
namespace RowConversion {

// The thread where reads are converted. One thread: reads finish in the order they
// were asked (one database thread), and so do their conversions, so quick
// successive loads publish their lists in that order too.
QThreadPool& thread();

// "1 patient record could not be read", "3 patient records could not be read";
// without a noun, "1 record could not be read".
QString skippedText(qsizetype skipped, const QString& noun);

template <typename Record>
struct Converted {
    QList<Record> records;
    qsizetype skipped = 0;

    // Why rows were left out, for the page's error message; none when none were.
    // Throws when not one row could be read: that is an unreadable list, not an
    // empty one.
    std::optional<QString> skippedMessage(const QString& noun) const {
        if (skipped == 0)
            return std::nullopt;
        if (records.isEmpty())
            throw AppError(skippedText(skipped, noun));
        return skippedText(skipped, noun);
    }
};

// Long lists are converted in slices on every core, short ones in place;
// `Record::fromRow` throws for a row that is not a valid record.
template <typename Record>
Converted<Record> toRecords(const QList<Row>& rows) {
    constexpr qsizetype kSlice = 4096;
    struct Slice {
        qsizetype start = 0;
        qsizetype kept = 0;
    };
    QList<Record> records(rows.size());
    Record* converted = records.data();
    QList<Slice> slices;
    for (qsizetype start = 0; start < rows.size(); start += kSlice)
        slices.append(Slice{.start = start});
    // Each slice packs its good rows at its own start and counts them.
    const auto convertSlice = [&rows, converted](Slice& slice) {
        const qsizetype end = std::min(slice.start + kSlice, rows.size());
        Record* next = converted + slice.start;
        for (qsizetype i = slice.start; i < end; ++i) {
            try {
                *next = Record::fromRow(rows.at(i));
                ++next;
            } catch (const std::exception&) {
                // Left out; the slice's count of kept rows tells how many.
            }
        }
        slice.kept = next - (converted + slice.start);
    };
    // One slice is not worth waking other threads for.
    if (slices.size() == 1)
        convertSlice(slices.first());
    else
        QtConcurrent::blockingMap(slices, convertSlice);
    // Only when rows were left out: close the gaps they left between the slices.
    qsizetype kept = 0;
    for (const Slice& slice : std::as_const(slices)) {
        if (kept != slice.start)
            std::move(converted + slice.start, converted + slice.start + slice.kept, converted + kept);
        kept += slice.kept;
    }
    const qsizetype skipped = rows.size() - kept;
    if (skipped > 0)
        records.resize(kept);
    return {std::move(records), skipped};
}

// Converts the rows of `reading` on the conversion thread. A result equal to
// `shown` (the list on screen) comes back as `shown` itself: the interface thread
// then compares the two in no time and keeps one copy.
template <typename Record>
QFuture<Converted<Record>> convert(QFuture<QList<Row>> reading, QList<Record> shown) {
    // The rows' future is not held by the caller, so the rows are freed here, off
    // the interface thread.
    return reading.then(&thread(), [shown = std::move(shown)](const QList<Row>& rows) {
        Converted<Record> converted = toRecords<Record>(rows);
        if (converted.records == shown)
            converted.records = shown;
        return converted;
    });
}

} // namespace RowConversion
