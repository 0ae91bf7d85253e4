#include "features/document/SystemPrintService.h"

#include "core/AppError.h"
#include "features/document/PdfFile.h"
#include "features/document/PagedDocument.h"

#include <QCoroSignal>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

QCoro::Task<> SystemPrintService::print(std::shared_ptr<const PagedDocument> document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Document"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Not deleted on close: the awaited signal resumes this coroutine through a queued
    // call that a dialog already deleted would drop, leaving the print unfinished.
    std::unique_ptr<QPrintDialog, void (*)(QPrintDialog*)> dialog(new QPrintDialog(&printer),
                                                                  [](QPrintDialog* used) { used->deleteLater(); });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.get(), &QDialog::finished);
    if (result != QDialog::Accepted)
        co_return; // cancelled: nothing to report
    if (!printer.outputFileName().isEmpty())
        PdfFile::checkTarget(printer.outputFileName());
    document->print(printer);
    if (printer.printerState() == QPrinter::Error)
        throw AppError(QStringLiteral("The printer reported an error."));
}
