/*
 * Fails, cancels or renders the document to PDF bytes, a set failure text taking precedence over a
 * cancel.
 */
#include "RecordingPrintService.h"

#include "core/AppError.h"
#include "features/document/PagedDocument.h"

QCoro::Task<> RecordingPrintService::print(std::shared_ptr<const PagedDocument> document) {
    if (!m_failure.isEmpty())
        throw AppError(m_failure);
    if (!m_cancel)
        m_printed.append(document->toPdf());
    co_return;
}
