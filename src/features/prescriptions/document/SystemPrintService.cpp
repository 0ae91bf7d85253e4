/*
 * Shows the system print dialog for an A4 printer and draws the document once it is accepted. A
 * cancelled dialog ends quietly, while a printer left in its error state after drawing throws
 * AppError.
 */
#include "features/prescriptions/document/SystemPrintService.h"

#include "core/AppError.h"
#include "features/prescriptions/document/PrescriptionDocument.h"

#include <QCoroSignal>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

QCoro::Task<> SystemPrintService::print(std::shared_ptr<const PrescriptionDocument> document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Document"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer);
    // The dialog has no parent, so closing it is what frees it. The printer is a local of the
    // coroutine and outlives it, ready for the drawing below.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (result != QDialog::Accepted)
        co_return; // cancelled: nothing to report
    document->print(printer);
    if (printer.printerState() == QPrinter::Error)
        throw AppError(QStringLiteral("The printer reported an error."));
}
