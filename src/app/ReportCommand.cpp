/*
 * Prints a month's or a year's report to standard output. The text is checked first, then the
 * records are read through a coroutine that run() waits for, and the result is turned into JSON or
 * CSV bytes. Nothing is written until all the bytes exist, so a failed read leaves standard output
 * empty; reasons and notices go to standard error.
 */
#include "app/ReportCommand.h"

#include "app/StartUp.h"
#include "app/ReportPeriod.h"
#include "app/UsageError.h"
#include "core/BlockingWait.h"
#include "data/DatabaseService.h"
#include "features/reports/ReportCsv.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"

#include <QCoroFuture>
#include <QFile>
#include <QTextStream>

namespace ReportCommand {

namespace {

QCoro::Task<YearReport> readPeriod(ReportPeriod period) {
    StatisticsRepository& statistics = DatabaseService::instance().statistics();
    // Month 0 stands for the whole year, as ReportPeriod::parse sets it.
    if (period.month == 0)
        co_return co_await statistics.yearReport(period.year);
    const MonthlyReport month = co_await statistics.monthlyReport(period.year, period.month);
    // A single month is wrapped in a one-element list, so the CSV branch can treat both kinds of
    // period alike.
    co_return YearReport{.year = period.year, .months = {month}};
}

QByteArray json(const YearReport& report, bool wholeYear) {
    // constFirst() needs a non-empty list; readPeriod() fills in exactly one month whenever
    // wholeYear is false.
    return wholeYear ? report.toJson() : report.months.constFirst().toJson();
}

} // namespace

int run(const QString& text, const QString& format) {
    // Both argument checks stay outside the try block and throw before any record is read.
    const ReportPeriod period = ReportPeriod::parse(QStringLiteral("report"), text);
    const bool csv = format == u"csv";
    if (!csv && !format.isEmpty() && format != u"json")
        throw UsageError::wrongValue(QStringLiteral("format"), QStringLiteral("json or csv"), format);
    QTextStream errors(stderr);
    try {
        QByteArray output;
        const YearReport report = blockingWait(readPeriod(period));
        if (csv) {
            // The column and month names follow the language of the settings.
            AppServices::instance().open(std::make_unique<IniPreferenceStore>());
            if (const QString notice = StartUp::setAsideSettingsNotice(); !notice.isEmpty())
                errors << notice << Qt::endl;
            output = ReportCsv::write(report.months, ReportLabels::current());
        } else {
            output = json(report, period.month == 0) + '\n';
        }
        QFile out;
        // A short write counts as a failure too, so a truncated report does not exit with 0.
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(output) != output.size())
            throw AppError(QStringLiteral("The report could not be written to standard output"));
    } catch (const std::exception& error) {
        errors << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace ReportCommand
