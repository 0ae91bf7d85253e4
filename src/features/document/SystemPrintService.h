#pragma once

#include "features/document/PrintService.h"

// The system print dialog, A4 preselected and the job named "Document". The dialog
// opens without blocking the interface.
class SystemPrintService : public PrintService {
public:
    QCoro::Task<> print(std::shared_ptr<const PagedDocument> document) override;
};
