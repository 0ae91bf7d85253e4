#include "app/ReminderLinksCommand.h"

#include "app/StartUp.h"
#include "app/UsageError.h"
#include "core/BlockingWait.h"
#include "data/DatabaseService.h"
#include "features/appointments/AppointmentReminder.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"

#include <QCoroFuture>
#include <QTextStream>


namespace ReminderLinksCommand {

namespace {

// The lines of a day, and a sentence for each record that could not be read.
struct DayOfReminders {
    QStringList lines;
    QStringList unreadable;
};

// The id of an appointment row, or its place in the day when the id is not text.
QString appointmentName(const UnreadableRow& row) {
    return row.id.typeId() == QMetaType::QString ? u'"' + row.id.toString() + u'"'
                                                 : QStringLiteral("number %1 of the day").arg(row.index + 1);
}

// One line an appointment: its id, a tab, the link or why there is none. A record
// that cannot be read costs its own line only.
QCoro::Task<DayOfReminders> remindersOf(QString day) {
    DatabaseService& database = DatabaseService::instance();
    const Records<Appointment> appointments = co_await database.appointments().queryAppointments(day);
    const AppointmentReminder::Clinic clinic = AppointmentReminder::Clinic::fromSettings();
    DayOfReminders reminders;
    for (const UnreadableRow& row : appointments.unreadable)
        reminders.unreadable.append(
            QStringLiteral("Appointment %1 could not be read: %2").arg(appointmentName(row), row.reason));
    for (const Appointment& appointment : appointments.list) {
        std::optional<Patient> patient;
        try {
            patient = co_await database.patients().queryPatientById(appointment.patientId());
        } catch (const std::exception& error) {
            reminders.unreadable.append(QStringLiteral("Appointment \"%1\" has no line: its patient \"%2\" could not be read: %3")
                                            .arg(appointment.id(), appointment.patientId(), QString::fromUtf8(error.what())));
            continue;
        }
        const AppointmentReminder::Prepared prepared = AppointmentReminder::prepare(appointment, patient, clinic);
        reminders.lines.append(appointment.id() + u'\t'
                               + (prepared.link ? QString::fromLatin1(prepared.link->toEncoded())
                                                : AppointmentReminder::outcomeReason(prepared.outcome)));
    }
    co_return reminders;
}

} // namespace

int run(const QString& day) {
    QTextStream errors(stderr);
    UsageError::dayOf(QStringLiteral("reminder-links"), day);
    try {
        AppServices::instance().open(std::make_unique<IniPreferenceStore>());
        if (const QString notice = StartUp::setAsideSettingsNotice(); !notice.isEmpty())
            errors << notice << Qt::endl;
        const DayOfReminders reminders = blockingWait(remindersOf(day));
        QTextStream out(stdout);
        for (const QString& line : reminders.lines)
            out << line << '\n';
        out.flush();
        for (const QString& sentence : reminders.unreadable)
            errors << sentence << Qt::endl;
        // Lines are missing: a script must not take the day as done.
        return reminders.unreadable.isEmpty() ? 0 : 1;
    } catch (const std::exception& error) {
        errors << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

} // namespace ReminderLinksCommand
