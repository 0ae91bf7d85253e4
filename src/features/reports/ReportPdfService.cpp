/*
 * Builds a report from the database and the settings, then prints it. buildDocument waits for the
 * year's figures, collects texts, fonts and clinic details into one input and has a worker lay it
 * out; printReport passes the finished document to the print service. Month 0 means the whole year
 * throughout.
 */
#include "features/reports/ReportPdfService.h"

#include "data/DatabaseService.h"
#include "features/document/SystemPrintService.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"
#include "ui/BuildInfo.h"

#include <QCoroFuture>
#include <QtConcurrent>

ReportPdfService& ReportPdfService::instance() {
    // Allocated once and never deleted, so a print still waiting on its dialog cannot outlive the
    // service.
    static ReportPdfService* service = new ReportPdfService(std::make_unique<SystemPrintService>());
    return *service;
}

ReportPdfService::ReportPdfService(std::unique_ptr<PrintService> printService)
    : m_printService(std::move(printService)) {}

QCoro::Task<std::shared_ptr<const ReportDocument>> ReportPdfService::buildDocument(int year, int month) {
    const YearReport report = co_await DatabaseService::instance().statistics().yearReport(year);
    // Read after the figures have arrived, so the page shows the settings as they are at that
    // moment.
    const AppServices& settings = AppServices::instance();
    const ReportLabels labels = ReportLabels::current();
    // The chart gets the full year even for a single month; only the table is narrowed. Month 3
    // takes index 2, and an index outside the list gives a default MonthlyReport.
    ReportDocument::Input input{
        .direction = Language::direction(),
        .labels = labels,
        .fonts = DocumentFonts::resolve(),
        .clinicName = settings.clinicName(),
        .clinicAddress = settings.clinicAddress(),
        .clinicPhone = settings.clinicPhone(),
        .period = labels.period(year, month),
        .rows = month == 0 ? report.months : QList<MonthlyReport>{report.months.value(month - 1)},
        .chartYear = report.months,
        .chosenMonth = month,
        .credit = QStringLiteral("Powered by %1 - %2").arg(BuildInfo::developerName(), BuildInfo::supportPhone())};
    // The settings here; the layout on a worker.
    co_return co_await QtConcurrent::run(
        [](const ReportDocument::Input& made) { return std::make_shared<const ReportDocument>(made); }, input);
}

QCoro::Task<> ReportPdfService::printReport(int year, int month) {
    const std::shared_ptr<const ReportDocument> document = co_await buildDocument(year, month);
    // The print service is looked up only now, so a replacement set during the layout is the one
    // used. The local document stays alive until printing ends.
    co_await m_printService->print(document);
}
