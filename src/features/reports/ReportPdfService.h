#pragma once

#include "features/document/PrintService.h"
#include "features/reports/ReportDocument.h"

#include <QCoroTask>

#include <memory>

// Prints a month's or a year's report: reads the year from the store and the clinic
// from the settings as they are now, lays the page out off the interface thread and
// hands it to the print service.
class ReportPdfService {
public:
    // The process-wide service, printing through the system print dialog.
    static ReportPdfService& instance();

    explicit ReportPdfService(std::unique_ptr<PrintService> printService);

    // The report of month `month` of `year`, or of the whole year for month 0.
    // Throws AppError when the store or a font fails.
    static QCoro::Task<std::shared_ptr<const ReportDocument>> buildDocument(int year, int month);

    // A cancelled print dialog completes normally.
    QCoro::Task<> printReport(int year, int month);

    // Tests print through a double instead of the system dialog.
    void setPrintService(std::unique_ptr<PrintService> printService) { m_printService = std::move(printService); }

private:
    std::unique_ptr<PrintService> m_printService;
};
