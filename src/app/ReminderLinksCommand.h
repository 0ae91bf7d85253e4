#pragma once

#include <QString>

// "--reminder-links yyyy-MM-dd": the WhatsApp reminder link of every appointment of
// that day, in time order, one line each: the appointment id, a tab, then the link
// or the reason there is none. For scripts and for sending a day's reminders in one
// go. It needs no display, so it runs on a QCoreApplication.
namespace ReminderLinksCommand {

// Prints the lines of `day` and gives 0, or 1 with the reason when the records
// cannot be read. An appointment or patient record that cannot be read is named on
// standard error, the other lines are still printed, and the exit code is 1.
// Throws UsageError for a day not written as yyyy-MM-dd.
int run(const QString& day);

} // namespace ReminderLinksCommand
