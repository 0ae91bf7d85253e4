#pragma once

#include <QString>

// "--backup" and "--restore FILE": the backup service without a window, for
// scripted backups. They need no display, so they run on a QCoreApplication.
namespace BackupCommand {

// Writes the backup and prints its full path; exit code 0. A backup whose time
// could not be recorded prints the warning on stderr and still gives 0. A failure
// prints its text and gives 1.
int backUp();

// Writes a restore point of the records and settings, prints its full path and
// replaces them with those of `file`: 0, or 1 with the reason.
int restore(const QString& file);

} // namespace BackupCommand
