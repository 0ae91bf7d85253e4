#include "app/CommandLine.h"

#include "core/AppError.h"
#include "app/BackupCommand.h"
#include "app/BuildInfo.h"
#include "app/PrescriptionExportCommand.h"
#include "app/ReminderLinksCommand.h"
#include "app/ReportCommand.h"
#include "app/ScreenshotCommand.h"
#include "app/SelfTest.h"
#include "app/ShellDriver.h"
#include "app/StartUp.h"

#include <QCommandLineParser>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QTextStream>


namespace CommandLine {

namespace {

constexpr int kUsageError = 2;

void printError(const QString& text) { QTextStream(stderr) << text << Qt::endl; }

int runWindow(QApplication& app) {
    QQmlApplicationEngine engine;
    try {
        StartUp::openMainWindow(engine);
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        printError(text);
        QMessageBox::critical(nullptr, QStringLiteral("Tessaloran"),
                              QStringLiteral("Tessaloran could not start.\n\n%1").arg(text));
        return 1;
    }
    return app.exec();
}

} // namespace

void prepareEnvironment(int argc, char** argv) {
    // Every option of ours is headless, and a mistyped one is answered on standard
    // error: neither may depend on a display being there. The window takes no option.
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-' && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
}

int run(QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tessaloran - Medical Clinic Management"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption selfTest(QStringLiteral("self-test"),
                                      QStringLiteral("Load the interface and every page once, then exit."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Render PAGE (%1) to FILE.png and exit.").arg(ShellDriver::pageNames().join(QStringLiteral(", "))),
        QStringLiteral("PAGE"));
    const QCommandLineOption locale(QStringLiteral("locale"),
                                    QStringLiteral("Language of the screenshot: ar or en."), QStringLiteral("CODE"));
    const QCommandLineOption theme(QStringLiteral("theme"),
                                   QStringLiteral("Theme of the screenshot: light or dark."), QStringLiteral("MODE"));
    const QCommandLineOption exportPrescription = PrescriptionExportCommand::option();
    parser.addOptions({selfTest, screenshot, locale, theme, exportPrescription});
    parser.addOptions(BackupCommand::options()); // listed here for --help; main runs them
    parser.addOption(ReportCommand::option());
    parser.addOption(ReminderLinksCommand::option());
    parser.addPositionalArgument(QStringLiteral("FILE.png"), QStringLiteral("Output of --screenshot."),
                                 QStringLiteral("[FILE.png]"));
    parser.addPositionalArgument(QStringLiteral("FILE.pdf"), QStringLiteral("Output of --export-prescription."),
                                 QStringLiteral("[FILE.pdf]"));
    // Not process(): an unknown option or a missing value is bad usage, exit code 2.
    if (!parser.parse(app.arguments())) {
        printError(parser.errorText() + QStringLiteral("; see --help."));
        return kUsageError;
    }
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();

    if (parser.isSet(selfTest))
        return SelfTest::run(app);

    if (parser.isSet(screenshot)) {
        ScreenshotCommand::Request request;
        request.pageIndex = ShellDriver::pageIndex(parser.value(screenshot));
        if (request.pageIndex < 0) {
            printError(QStringLiteral("Unknown page \"%1\". Pages: %2.")
                           .arg(parser.value(screenshot), ShellDriver::pageNames().join(QStringLiteral(", "))));
            return kUsageError;
        }
        if (parser.positionalArguments().size() != 1) {
            printError(QStringLiteral("--screenshot needs exactly one output file, for example shot.png."));
            return kUsageError;
        }
        request.outputFile = parser.positionalArguments().constFirst();
        request.locale = parser.value(locale);
        request.theme = parser.value(theme);
        if (!request.locale.isEmpty() && request.locale != QLatin1String("ar") && request.locale != QLatin1String("en")) {
            printError(QStringLiteral("--locale must be ar or en."));
            return kUsageError;
        }
        if (!request.theme.isEmpty() && request.theme != QLatin1String("light") && request.theme != QLatin1String("dark")) {
            printError(QStringLiteral("--theme must be light or dark."));
            return kUsageError;
        }
        return ScreenshotCommand::run(app, request);
    }

    if (parser.isSet(exportPrescription)) {
        if (parser.positionalArguments().size() != 1) {
            printError(QStringLiteral("--export-prescription needs exactly one output file, for example prescription.pdf."));
            return kUsageError;
        }
        return PrescriptionExportCommand::run(parser.value(exportPrescription), parser.positionalArguments().constFirst());
    }

    if (!parser.positionalArguments().isEmpty()) {
        printError(QStringLiteral("Unexpected argument \"%1\"; see --help.").arg(parser.positionalArguments().constFirst()));
        return kUsageError;
    }
    // The window takes no option: one left over here ran headless and would start
    // a window nobody sees.
    if (app.arguments().size() > 1) {
        printError(QStringLiteral("--locale and --theme go with --screenshot; see --help."));
        return kUsageError;
    }
    return runWindow(app);
}

} // namespace CommandLine
