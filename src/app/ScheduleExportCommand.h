#pragma once

#include <QString>

// "--export-schedule yyyy-MM-dd FILE.pdf": the day's schedule on paper written to a
// file, for users without a printer and for testing the real program from outside.
namespace ScheduleExportCommand {

// Writes the schedule of `day` as FILE.pdf and returns 0. A day not written as
// yyyy-MM-dd throws UsageError. A store, font or file that fails (a file that is not
// a regular file among them) prints the reason on stderr and returns 1; so do
// appointments of the day that cannot be read, after the rest are written.
int run(const QString& day, const QString& file);

} // namespace ScheduleExportCommand
