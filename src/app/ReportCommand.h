#pragma once

#include <QString>

// "--report yyyy-MM": the month's report as one JSON object on standard output,
// for scripts and accountants. It needs no display, so it runs on a QCoreApplication.
namespace ReportCommand {

// Prints the report of `month` and gives 0, or 1 with the reason when the records
// cannot be read. Throws UsageError for a month not written as yyyy-MM.
int run(const QString& month);

} // namespace ReportCommand
