/*
 * Checks the period before PdfExport starts, then hands it a coroutine that builds the report
 * document and returns its PDF bytes; a month of 0 is passed on for a whole year.
 */
#include "app/ReportExportCommand.h"

#include "app/PdfExport.h"
#include "app/ReportPeriod.h"
#include "features/reports/ReportPdfService.h"

namespace ReportExportCommand {

int run(const QString& text, const QString& file) {
    const ReportPeriod period = ReportPeriod::parse(QStringLiteral("export-report"), text);
    return PdfExport::run(file, [period]() -> QCoro::Task<PdfExport::Paper> {
        const std::shared_ptr<const ReportDocument> document =
            co_await ReportPdfService::buildDocument(period.year, period.month);
        co_return PdfExport::Paper{document->toPdf()};
    });
}

} // namespace ReportExportCommand
