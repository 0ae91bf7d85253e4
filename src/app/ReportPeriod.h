#pragma once

#include <QString>

// The period of a report command: a month written yyyy-MM, or a whole year yyyy.
struct ReportPeriod {
    int year = 0;
    int month = 0; // 1 to 12; 0 for the whole year

    // Throws UsageError naming `option` for any other text (year 0000 included).
    static ReportPeriod parse(const QString& option, const QString& text);
};
