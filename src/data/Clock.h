#pragma once

#include "data/LocalTimestamp.h"

#include <QDateTime>
#include <QString>

// The current local time of the whole program. Tests and benchmarks fix it to a
// chosen instant; everything that stamps or names something by time asks here.
class Clock {
public:
    static QDateTime now();
    static LocalTimestamp nowTimestamp() { return LocalTimestamp::fromDateTime(now()); }

    // "yyyy-MM-dd" of today, and of the first day of the current month.
    static QString todayText();
    static QString monthStartText();

    static void setFixed(const QDateTime& instant);
    static void useSystemTime();

    Clock() = delete;
};
