#pragma once

#include "data/MonthlyReport.h"

#include <QByteArray>
#include <QList>

// The reports of the twelve months of one year, January first.
struct YearReport {
    int year = 0;
    QList<MonthlyReport> months;

    // One JSON object: "year", then "months", the twelve month objects in order.
    QByteArray toJson() const;

    bool operator==(const YearReport&) const = default;
};
