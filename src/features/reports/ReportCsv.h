#pragma once

#include "data/MonthlyReport.h"
#include "features/reports/ReportLabels.h"

#include <QByteArray>
#include <QList>

// Months' figures as a CSV file for spreadsheet programs: UTF-8 after a byte-order
// mark (without it they read Arabic as Latin-1), the column names of `labels`,
// then one row per month, fields separated by commas and lines ended by CR LF.
namespace ReportCsv {

QByteArray write(const QList<MonthlyReport>& months, const ReportLabels& labels);

// `text` as one field: in double quotes, its quotes doubled, when it holds a comma,
// a quote or a line break; as it is otherwise.
QString field(const QString& text);

} // namespace ReportCsv
