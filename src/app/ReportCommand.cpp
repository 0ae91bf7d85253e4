#include "app/ReportCommand.h"

#include "app/UsageError.h"
#include "core/BlockingWait.h"
#include "data/DatabaseService.h"

#include <QCoroFuture>
#include <QRegularExpression>
#include <QTextStream>


namespace ReportCommand {

namespace {

QCoro::Task<MonthlyReport> readReport(int year, int month) {
    co_return co_await DatabaseService::instance().statistics().monthlyReport(year, month);
}

} // namespace

int run(const QString& text) {
    QTextStream errors(stderr);
    static const QRegularExpression monthPattern(QStringLiteral("^([0-9]{4})-(0[1-9]|1[0-2])$"));
    const QRegularExpressionMatch match = monthPattern.match(text);
    const int year = match.captured(1).toInt();
    if (!match.hasMatch() || year < 1)
        throw UsageError::wrongValue(QStringLiteral("report"), QStringLiteral("a month as yyyy-MM, for example 2025-03"), text);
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
