/*
 * Turns the text of a report option into a year and a month, or throws UsageError.
 */
#include "app/ReportPeriod.h"

#include "app/UsageError.h"

#include <QRegularExpression>

ReportPeriod ReportPeriod::parse(const QString& option, const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})(?:-(0[1-9]|1[0-2]))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const int year = match.captured(1).toInt();
    if (!match.hasMatch() || year < 1)
        throw UsageError::wrongValue(option, QStringLiteral("a month as yyyy-MM or a year as yyyy, for example 2025-03 or 2025"),
                                     text);
    // "2025-03" gives {2025, 3}; for "2025" the second group is empty, and toInt() turns that into
    // 0.
    return {year, match.captured(2).toInt()};
}
