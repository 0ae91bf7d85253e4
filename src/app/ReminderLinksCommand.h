#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>

// "--reminder-links yyyy-MM-dd": the WhatsApp reminder link of every appointment of
// that day, in time order, one line each: the appointment id, a tab, then the link
// or the reason there is none. For scripts and for sending a day's reminders in one
// go. It needs no display, so it runs on a QCoreApplication.
namespace ReminderLinksCommand {

// The option, for every parser that lists it in its help.
QCommandLineOption option();

// True when the arguments ask for the links.
bool isRequested(int argc, char** argv);

// Prints the lines and gives 0; a malformed day gives 2 and a failure to read the
// records 1, each with its reason on standard error. An appointment or patient
// record that cannot be read is named on standard error, the other lines are
// still printed, and the exit code is 1.
int run(QCoreApplication& app);

} // namespace ReminderLinksCommand
