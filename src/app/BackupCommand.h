#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>

// "--backup" and "--restore FILE": the backup service without a window, for
// scripted backups. They need no display, so they run on a QCoreApplication.
namespace BackupCommand {

// The two options, for every parser that lists them in its help.
QList<QCommandLineOption> options();

// True when the arguments ask for a backup or a restore.
bool isRequested(int argc, char** argv);

// Writes the backup and prints its full path, or restores FILE; exit code 0.
// A backup whose time could not be recorded prints the warning on stderr and
// still gives 0. A failure prints its text and gives 1; wrong arguments give 2.
int run(QCoreApplication& app);

} // namespace BackupCommand
