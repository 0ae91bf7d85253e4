#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

// Which automatic backups are kept: the newest of each of the 14 newest days that
// have one, the newest of each of the 8 weeks (Monday to Sunday) up to today's and
// the newest of each of the 12 months up to today's. A bucket's newest backup stays
// its newest once the bucket is over, so the weekly and monthly ones are the same
// files from one rotation to the next. A backup dated after today (a clock set
// back) is kept.
class BackupRotation {
public:
    static constexpr int keptDays = 14;
    static constexpr int keptWeeks = 8;
    static constexpr int keptMonths = 12;

    // The indexes in `backups` (their moments, in any order) that rotation removes on `today`.
    static QList<qsizetype> removed(const QList<QDateTime>& backups, QDate today);

    BackupRotation() = delete;
};
