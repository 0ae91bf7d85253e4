#include "app/ReminderLinksCommand.h"

#include "app/StartUp.h"
#include "core/BlockingWait.h"
#include "data/DatabaseService.h"
#include "features/appointments/AppointmentReminder.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"

#include <QCommandLineParser>
#include <QCoroFuture>
#include <QDate>
#include <QTextStream>

#include <cstring>

namespace ReminderLinksCommand {

namespace {

constexpr int kUsageError = 2;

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

bool isRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reminder-links") == 0 || std::strncmp(argv[i], "--reminder-links=", 17) == 0)
            return true;
    }
    return false;
}

int run(QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tessaloran - Medical Clinic Management"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(option());
    QTextStream errors(stderr);
    // parse() rather than process(): a missing day is bad usage, exit 2.
    if (!parser.parse(app.arguments())) {
        errors << parser.errorText() << Qt::endl;
        return kUsageError;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        errors << "--reminder-links takes one day and nothing else; see --help." << Qt::endl;
        return kUsageError;
    }
    const QString day = parser.value(kReminderLinks);
    // Stored days are "yyyy-MM-dd" exactly; another spelling of a day would find nothing.
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || date.toString(QStringLiteral("yyyy-MM-dd")) != day) {
        errors << QStringLiteral("--reminder-links needs a day as yyyy-MM-dd, for example 2025-03-10; \"%1\" is not one.")
                      .arg(day)
               << Qt::endl;
        return kUsageError;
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
