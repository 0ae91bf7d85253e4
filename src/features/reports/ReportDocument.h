#pragma once

#include "data/MonthlyReport.h"
#include "features/document/DocumentFonts.h"
#include "features/document/PagedDocument.h"
#include "features/reports/ReportLabels.h"

#include <QList>

// A month's or a year's report on an A4 page: the clinic's header, the period, the
// figures as a table (one row per month) and the chart of the year's months.
class ReportDocument : public PagedDocument {
public:
    struct Input {
        Qt::LayoutDirection direction = Qt::RightToLeft;
        ReportLabels labels;
        DocumentFonts fonts;
        QString clinicName;
        QString clinicAddress;
        QString clinicPhone;
        QString period;                 // "March 2025", "2025"
        QList<MonthlyReport> rows;      // the table: the month, or the twelve
        QList<MonthlyReport> chartYear; // the chart: the year's twelve months
        int chosenMonth = 0;            // marked on the chart; 0 for none
        QString credit;
    };

    explicit ReportDocument(const Input& input);

private:
    QList<PageFlow::Block> headerBlocks(const Input& input) const;
    QList<PageFlow::Block> tableBlocks(const Input& input) const;
    PageFlow::Block chartBlock(const Input& input) const;
};
