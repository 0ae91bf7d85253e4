#pragma once

#include <QCoroTask>

#include <memory>

class PagedDocument;

// Hands a finished document to the system's printing: the platform seam between
// the documents and the print dialog, replaced by a recording double in tests.
class PrintService {
public:
    virtual ~PrintService() = default;

    // Completes when the document is printed or the user cancelled the dialog;
    // throws AppError with the reason when the job fails.
    virtual QCoro::Task<> print(std::shared_ptr<const PagedDocument> document) = 0;
};
