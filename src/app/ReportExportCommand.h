#pragma once

#include <QString>

// "--export-report yyyy-MM|yyyy FILE.pdf": the printed report of a month or a year
// written to a file.
namespace ReportExportCommand {

// Writes the report of `period` as FILE.pdf and returns 0. A period not written as
// yyyy-MM or yyyy throws UsageError. A store, font or file that fails prints the
// reason on stderr and returns 1.
int run(const QString& period, const QString& file);

} // namespace ReportExportCommand
