#pragma once

#include <QString>

// "--report yyyy-MM|yyyy [--format json|csv]": a month's or a whole year's report on
// standard output, for scripts and accountants. It needs no display, so it runs on
// a QCoreApplication.
namespace ReportCommand {

// Prints the report of `period` in `format` (empty: JSON) and gives 0, or 1 with
// the reason when the records cannot be read. JSON: the month's object, or for a
// year {"year", "months": the twelve month objects}. CSV: one row per month with
// the column names in the language of the settings. Throws UsageError for a period
// not written as yyyy-MM or yyyy, or another format.
int run(const QString& period, const QString& format);

} // namespace ReportCommand
