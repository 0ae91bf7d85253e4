/*
 * Checks the day, then gives PdfExport a coroutine that builds that day's schedule as a PDF.
 */
#include "app/ScheduleExportCommand.h"

#include "app/PdfExport.h"
#include "app/UsageError.h"
#include "data/Records.h"
#include "features/appointments/schedule/SchedulePdfService.h"

#include <QCoroTask>

namespace ScheduleExportCommand {

namespace {

// Unreadable appointments do not stop the export: the PDF is returned together with a text about
// them, which stays empty when unreadable() is 0.
QCoro::Task<PdfExport::Paper> schedulePdf(QDate day) {
    const std::shared_ptr<const ScheduleDocument> document = co_await SchedulePdfService::buildDocument(day);
    // The paper says so too.
    co_return PdfExport::Paper{
        document->toPdf(),
        document->unreadable() > 0 ? unreadableRecordsText(document->unreadable(), QStringLiteral("appointment")) : QString()};
}

} // namespace

int run(const QString& day, const QString& file) {
    const QDate date = UsageError::dayOf(QStringLiteral("export-schedule"), day);
    return PdfExport::run(file, [date] { return schedulePdf(date); });
}

} // namespace ScheduleExportCommand
