#include "app/ReportCommand.h"

#include "app/SingleOptionCommand.h"
#include "core/BlockingWait.h"
#include "data/DatabaseService.h"

#include <QCoroFuture>
#include <QRegularExpression>
#include <QTextStream>


namespace ReportCommand {

namespace {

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

bool isRequested(int argc, char** argv) { return SingleOptionCommand::isRequested(argc, argv, "--report"); }

int run(QCoreApplication& app) {
    QTextStream errors(stderr);
    const std::optional<QString> given = SingleOptionCommand::value(app, option(), QStringLiteral("month"));
    if (!given)
        return SingleOptionCommand::usageError;
    const QString text = *given;
    static const QRegularExpression monthPattern(QStringLiteral("^([0-9]{4})-(0[1-9]|1[0-2])$"));
    const QRegularExpressionMatch match = monthPattern.match(text);
    const int year = match.captured(1).toInt();
    if (!match.hasMatch() || year < 1) {
        errors << QStringLiteral("--report needs a month as yyyy-MM, for example 2025-03; \"%1\" is not one.").arg(text)
               << Qt::endl;
        return SingleOptionCommand::usageError;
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
