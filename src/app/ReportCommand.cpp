#include "app/ReportCommand.h"

#include "core/BlockingWait.h"
#include "data/DatabaseService.h"

#include <QCommandLineParser>
#include <QCoroFuture>
#include <QRegularExpression>
#include <QTextStream>

#include <cstring>

namespace ReportCommand {

namespace {

constexpr int kUsageError = 2;

const QString kReport = QStringLiteral("report");

QCoro::Task<MonthlyReport> readReport(int year, int month) {
    co_return co_await DatabaseService::instance().statistics().monthlyReport(year, month);
}

} // namespace

QCommandLineOption option() {
    return QCommandLineOption(kReport,
                              QStringLiteral("Print the report of the month yyyy-MM (for example 2025-03) as JSON and exit."),
                              QStringLiteral("yyyy-MM"));
}

bool isRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--report") == 0 || std::strncmp(argv[i], "--report=", 9) == 0)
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
    // parse() rather than process(): a missing month is bad usage, exit 2.
    if (!parser.parse(app.arguments())) {
        errors << parser.errorText() << Qt::endl;
        return kUsageError;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        errors << "--report takes one month and nothing else; see --help." << Qt::endl;
        return kUsageError;
    }
    const QString text = parser.value(kReport);
    static const QRegularExpression monthPattern(QStringLiteral("^([0-9]{4})-(0[1-9]|1[0-2])$"));
    const QRegularExpressionMatch match = monthPattern.match(text);
    const int year = match.captured(1).toInt();
    if (!match.hasMatch() || year < 1) {
        errors << QStringLiteral("--report needs a month as yyyy-MM, for example 2025-03; \"%1\" is not one.").arg(text)
               << Qt::endl;
        return kUsageError;
    }
    try {
        const MonthlyReport report = blockingWait(readReport(year, match.captured(2).toInt()));
        QTextStream(stdout) << report.toJson() << Qt::endl;
    } catch (const std::exception& error) {
        errors << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace ReportCommand
