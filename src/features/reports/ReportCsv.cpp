/*
 * Turns monthly figures into CSV bytes: texts pass through field for quoting, line joins them into
 * a row, and write puts the column names before the months and encodes the whole as UTF-8.
 */
#include "features/reports/ReportCsv.h"

namespace ReportCsv {

namespace {

QString line(const QStringList& fields) {
    QStringList written;
    for (const QString& text : fields)
        written.append(field(text));
    return written.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QByteArray write(const QList<MonthlyReport>& months, const ReportLabels& labels) {
    QString text = line(labels.columns);
    for (const MonthlyReport& month : months) {
        // The order must match labels.columns, as position alone ties a figure to its name.
        text += line({labels.monthOf(month.year, month.month), QString::number(month.newPatients),
                      QString::number(month.prescriptions), QString::number(month.totalAppointments),
                      QString::number(month.completedAppointments), QString::number(month.cancelledAppointments),
                      QString::number(month.noShowAppointments), QString::number(month.scheduledAppointments()),
                      month.completionRateText(), month.noShowRateText()});
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString field(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // Inner quotes are doubled before the outer pair is added, so the outer pair stays single:
    // a,"b" becomes "a,""b""".
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace ReportCsv
