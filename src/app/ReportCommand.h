#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>

// "--report yyyy-MM": the month's report as one JSON object on standard output,
// for scripts and accountants. It needs no display, so it runs on a QCoreApplication.
namespace ReportCommand {

// The option, for every parser that lists it in its help.
QCommandLineOption option();

// True when the arguments ask for a report.
bool isRequested(int argc, char** argv);

// Prints the report and gives 0; a malformed month gives 2 and a failure to read
// the records 1, each with its reason on standard error.
int run(QCoreApplication& app);

} // namespace ReportCommand
