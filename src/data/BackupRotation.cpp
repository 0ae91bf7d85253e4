/*
 * Sorts indexes rather than the backups themselves, lets the day, week and month rules each add to
 * one shared set, and returns the indexes that no rule kept.
 */
#include "data/BackupRotation.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// Julian day 0 was a Monday, so a Monday's number divides by 7 exactly: Monday 2024-01-01 is
// 2460311, week 351473, and that Sunday gives the same.
qint64 weekOf(QDate day) { return (day.toJulianDay() - (day.dayOfWeek() - 1)) / 7; }
// Consecutive across years: December 2024 is 24299, January 2025 is 24300.
qint64 monthOf(QDate day) { return qint64(day.year()) * 12 + day.month() - 1; }

} // namespace

QList<qsizetype> BackupRotation::removed(const QList<QDateTime>& backups, QDate today) {
    QList<qsizetype> newestFirst(backups.size());
    std::iota(newestFirst.begin(), newestFirst.end(), 0);
    // Of backups with equal moments, the one earlier in `backups` comes first and counts as
    // newest.
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [&backups](qsizetype a, qsizetype b) { return backups.at(a) > backups.at(b); });

    QSet<qsizetype> kept;
    // Marks the newest backup of each bucket `bucketOf` gives, for the buckets `inRange` takes.
    const auto keepNewestOf = [&](const std::function<qint64(QDate)>& bucketOf, const std::function<bool(qint64)>& inRange) {
        QSet<qint64> seen;
        for (const qsizetype index : newestFirst) {
            const qint64 bucket = bucketOf(backups.at(index).date());
            if (!seen.contains(bucket) && inRange(bucket))
                kept.insert(index);
            seen.insert(bucket);
        }
    };
    // Only days having a backup use up the limit, so gaps reach further back; later-dated backups
    // use none.
    QSet<qint64> days;
    for (const qsizetype index : newestFirst) {
        const QDate day = backups.at(index).date();
        if (day > today)
            kept.insert(index);
        else if (!days.contains(day.toJulianDay()) && days.size() < keptDays)
            kept.insert(index);
        if (day <= today)
            days.insert(day.toJulianDay());
    }
    keepNewestOf(weekOf, [thisWeek = weekOf(today)](qint64 week) { return week <= thisWeek && week > thisWeek - keptWeeks; });
    keepNewestOf(monthOf, [thisMonth = monthOf(today)](qint64 month) { return month <= thisMonth && month > thisMonth - keptMonths; });

    QList<qsizetype> removed;
    for (qsizetype index = 0; index < backups.size(); ++index) {
        if (!kept.contains(index))
            removed.append(index);
    }
    return removed;
}
