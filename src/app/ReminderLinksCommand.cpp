#include "app/ReminderLinksCommand.h"

#include "app/StartUp.h"
#include "app/SingleOptionCommand.h"
#include "core/BlockingWait.h"
#include "data/DatabaseService.h"
#include "features/appointments/AppointmentReminder.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"

#include <QCoroFuture>
#include <QDate>
#include <QTextStream>


namespace ReminderLinksCommand {

namespace {

const QString kReminderLinks = QStringLiteral("reminder-links");

// One line an appointment: its id, a tab, the link or why there is none.
QCoro::Task<QStringList> reminderLines(QString day) {
    DatabaseService& database = DatabaseService::instance();
    const QList<Row> rows = co_await database.appointments().queryAppointments(day);
    const AppointmentReminder::Clinic clinic = AppointmentReminder::Clinic::fromSettings();
    QStringList lines;
    for (const Row& row : rows) {
        const Appointment appointment = Appointment::fromRow(row);
        const std::optional<Row> patientRow = co_await database.patients().queryPatientById(appointment.patientId());
        std::optional<Patient> patient;
        if (patientRow)
            patient = Patient::fromRow(*patientRow);
        const AppointmentReminder::Prepared prepared = AppointmentReminder::prepare(appointment, patient, clinic);
        lines.append(appointment.id() + u'\t'
                     + (prepared.link ? QString::fromLatin1(prepared.link->toEncoded())
                                      : AppointmentReminder::outcomeReason(prepared.outcome)));
    }
    co_return lines;
}

} // namespace

QCommandLineOption option() {
    return QCommandLineOption(kReminderLinks,
                              QStringLiteral("Print the WhatsApp reminder link of every appointment of the day "
                                             "yyyy-MM-dd, in time order: the appointment id, a tab, then the link "
                                             "or why there is none; then exit."),
                              QStringLiteral("yyyy-MM-dd"));
}

bool isRequested(int argc, char** argv) { return SingleOptionCommand::isRequested(argc, argv, "--reminder-links"); }

int run(QCoreApplication& app) {
    QTextStream errors(stderr);
    const std::optional<QString> given = SingleOptionCommand::value(app, option(), QStringLiteral("day"));
    if (!given)
        return SingleOptionCommand::usageError;
    const QString day = *given;
    // Stored days are "yyyy-MM-dd" exactly; another spelling of a day would find nothing.
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || date.toString(QStringLiteral("yyyy-MM-dd")) != day) {
        errors << QStringLiteral("--reminder-links needs a day as yyyy-MM-dd, for example 2025-03-10; \"%1\" is not one.")
                      .arg(day)
               << Qt::endl;
        return SingleOptionCommand::usageError;
    }
    try {
        AppServices::instance().open(std::make_unique<IniPreferenceStore>());
        if (const QString notice = StartUp::setAsideSettingsNotice(); !notice.isEmpty())
            errors << notice << Qt::endl;
        QTextStream out(stdout);
        for (const QString& line : blockingWait(reminderLines(day)))
            out << line << '\n';
    } catch (const std::exception& error) {
        errors << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace ReminderLinksCommand
