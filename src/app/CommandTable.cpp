/*
 * Declares the command line as data: each entry joins an option's spelling and help text to the
 * application object it needs and the function that runs it. CommandLine builds its parser from
 * options(), picks the entry that was asked for and calls its function with the gathered input.
 * Entries with companionOf have no function; their values reach the command they accompany through
 * the companions map. The window stands apart from the list and is the choice when no command was
 * given.
 */
#include "app/CommandTable.h"

#include "app/BackupCommand.h"
#include "app/PrescriptionExportCommand.h"
#include "app/ReminderLinksCommand.h"
#include "app/ReportCommand.h"
#include "app/ReportExportCommand.h"
#include "app/ScheduleExportCommand.h"
#include "app/ScreenshotCommand.h"
#include "app/SelfTest.h"
#include "app/StartUp.h"
#include "shell/Pages.h"

#include <QApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QTextStream>

namespace CommandTable {

namespace {

using Application = CommandOption::Application;
using Input = CommandOption::Input;

// The table gives these commands a QApplication.
QApplication& widgetsOf(const Input& input) {
    // The cast is unchecked. It holds only for entries that declare Application::Widgets; giving
    // such an entry another kind while it still calls this would be undefined behaviour.
    return static_cast<QApplication&>(input.app);
}

int runWindow(const Input& input) {
    // Declared outside the try block so that the engine, and the window it loaded, live until the
    // event loop below has ended.
    QQmlApplicationEngine engine;
    try {
        StartUp::openMainWindow(engine);
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        QTextStream(stderr) << text << Qt::endl;
        // The text is shown in a dialog as well as on stderr, since a program started from the
        // desktop may have no terminal. A message box needs a QApplication, one reason the
        // window's entry asks for Widgets.
        QMessageBox::critical(nullptr, QStringLiteral("Tessaloran"),
                              QStringLiteral("Tessaloran could not start.\n\n%1").arg(text));
        return 1;
    }
    // Outside the try block: only failures while opening the window are reported as a failed
    // start.
    return input.app.exec();
}

} // namespace

// Built once, on the first call, which CommandLine::prepare() makes before there is an application
// object, so nothing in the initialisers, Pages::names() included, may depend on one. Callers keep
// pointers to the entries, so the list must stay unchanged afterwards. Names must be unique, and
// each companionOf must match the name of an entry that has a function. An entry that sets no
// application gets Core. The order also shapes messages: "--report 2025-03 --backup" is refused as
// "--backup and --report", because backup comes first here.
const QList<CommandOption>& options() {
    static const QList<CommandOption> table = {
        {.name = QStringLiteral("self-test"),
         .help = QStringLiteral("Load the interface and every page once, then exit."),
         .application = Application::Widgets,
         .run = [](const Input& input) { return SelfTest::run(widgetsOf(input)); }},
        {.name = QStringLiteral("screenshot"),
         .valueName = QStringLiteral("PAGE"),
         .help = QStringLiteral("Render PAGE (%1) to FILE.png and exit.")
                     .arg(Pages::names().join(QStringLiteral(", "))),
         .application = Application::Widgets,
         .run =
             [](const Input& input) {
                 // The request is built from the raw strings before run() is entered. A missing
                 // --locale or --theme arrives as an empty string, because value() returns that
                 // for an absent key.
                 return ScreenshotCommand::run(
                     widgetsOf(input),
                     ScreenshotCommand::request(input.value, input.output,
                                                input.companions.value(QStringLiteral("locale")),
                                                input.companions.value(QStringLiteral("theme"))));
             },
         .outputName = QStringLiteral("FILE.png"),
         .outputExample = QStringLiteral("shot.png")},
        {.name = QStringLiteral("locale"),
         .valueName = QStringLiteral("CODE"),
         .help = QStringLiteral("Language of the screenshot: ar or en."),
         .companionOf = QStringLiteral("screenshot")},
        {.name = QStringLiteral("theme"),
         .valueName = QStringLiteral("MODE"),
         .help = QStringLiteral("Theme of the screenshot: light or dark."),
         .companionOf = QStringLiteral("screenshot")},
        {.name = QStringLiteral("export-prescription"),
         .valueName = QStringLiteral("ID"),
         .help = QStringLiteral("Write the printed prescription ID as the PDF file FILE.pdf and exit."),
         .application = Application::Gui,
         .run = [](const Input& input) { return PrescriptionExportCommand::run(input.value, input.output); },
         .outputName = QStringLiteral("FILE.pdf"),
         .outputExample = QStringLiteral("prescription.pdf")},
        {.name = QStringLiteral("export-schedule"),
         .valueName = QStringLiteral("yyyy-MM-dd"),
         .help = QStringLiteral("Write the schedule of the day yyyy-MM-dd, its appointments in time order, as the "
                                "PDF file FILE.pdf and exit."),
         .application = Application::Gui,
         .run = [](const Input& input) { return ScheduleExportCommand::run(input.value, input.output); },
         .outputName = QStringLiteral("FILE.pdf"),
         .outputExample = QStringLiteral("schedule.pdf")},
        {.name = QStringLiteral("export-report"),
         .valueName = QStringLiteral("yyyy-MM|yyyy"),
         .help = QStringLiteral("Write the printed report of the month yyyy-MM or of the year yyyy (the clinic's "
                                "header, the figures as a table, the year's chart) as the PDF file FILE.pdf and exit."),
         .application = Application::Gui,
         .run = [](const Input& input) { return ReportExportCommand::run(input.value, input.output); },
         .outputName = QStringLiteral("FILE.pdf"),
         .outputExample = QStringLiteral("report.pdf")},
        {.name = QStringLiteral("backup"),
         .help = QStringLiteral(
             "Write a backup of all records and settings to Documents/Tessaloran/backups, print its "
             "path and exit."),
         .run = [](const Input&) { return BackupCommand::backUp(); }},
        {.name = QStringLiteral("restore"),
         .valueName = QStringLiteral("FILE"),
         .help = QStringLiteral("Write a restore point of all records and settings to Documents/Tessaloran/backups/auto, "
                                "print its path, replace them with the backup FILE and exit."),
         .run = [](const Input& input) { return BackupCommand::restore(input.value); }},
        {.name = QStringLiteral("report"),
         .valueName = QStringLiteral("yyyy-MM|yyyy"),
         .help = QStringLiteral("Print the report of the month yyyy-MM (for example 2025-03), or of the year yyyy "
                                "month by month, as JSON or CSV and exit."),
         .run =
             [](const Input& input) {
                 // "--report 2025-03 --format csv" passes "2025-03" and "csv"; without --format
                 // the second argument is empty.
                 return ReportCommand::run(input.value, input.companions.value(QStringLiteral("format")));
             }},
        {.name = QStringLiteral("format"),
         .valueName = QStringLiteral("FORMAT"),
         .help = QStringLiteral("Format of the report: json (the default) or csv, one row per month with the column "
                                "names in the language of the settings."),
         .companionOf = QStringLiteral("report")},
        {.name = QStringLiteral("reminder-links"),
         .valueName = QStringLiteral("yyyy-MM-dd"),
         .help = QStringLiteral(
             "Print the WhatsApp reminder link of every appointment of the day yyyy-MM-dd, in time "
             "order: the appointment id, a tab, then the link or why there is none; then exit. A "
             "record that cannot be read is named on standard error, the other lines are printed, "
             "and the exit code is 1."),
         .run = [](const Input& input) { return ReminderLinksCommand::run(input.value); }},
    };
    return table;
}

// Has no name because no option selects it, and no output name, so a stray file argument is
// refused when it is the choice. CommandLine::prepare() recognises it by address, so each call
// must return the same object.
const CommandOption& window() {
    static const CommandOption window = {.application = Application::Widgets, .run = runWindow};
    return window;
}

} // namespace CommandTable
