/*
 * Lays a clinic report out as page blocks and paints its chart by hand. The constructor gathers
 * the header, the table and the chart in that order and passes them to layOut with the
 * continuation and the credit. The chart block is a height, a gap and a painting function, so
 * bars, axes and rate line are drawn only when that function is called, from values copied
 * beforehand. In a right-to-left report the months, the bars within a month and the two axes are
 * mirrored.
 */
#include "features/reports/ReportDocument.h"

#include "features/document/DocumentColumn.h"
#include "features/document/DocumentStyle.h"
#include "features/document/DocumentTable.h"
#include "features/document/DocumentText.h"

#include <QPainter>
#include <QPainterPath>

using namespace DocumentStyle;

namespace {

constexpr qreal kSectionGap = 14;
// The whole block, labels included: the plot takes 160 of it, with 6 above and 24 below for the
// month names.
constexpr qreal kChartHeight = 190;
// Ten columns of figures: at the tables' usual size their English labels and month
// names broke inside words.
constexpr int kTableTextSize = 8;

// The colours of the page's chart, as the reports page draws it.
const QColor kNewPatients{0x1A, 0x73, 0xE8};
const QColor kPrescriptions{0x00, 0xBF, 0xA5};
const QColor kCompleted{0x10, 0xB9, 0x81};
const QColor kCancelled{0xEF, 0x44, 0x44};
const QColor kNoShow{0xF5, 0x9E, 0x0B};
const QColor kScheduled{0x94, 0xA3, 0xB8};
// Shared by the rate line and the percentages of its axis, which tells that axis from the one for
// counts.
const QColor kRate{0x8B, 0x5C, 0xF6};

} // namespace

// The block builders use the fonts and direction held by the base class, so they can run only
// after it is constructed.
ReportDocument::ReportDocument(const Input& input) : PagedDocument(input.fonts, input.direction) {
    QList<PageFlow::Block> blocks = headerBlocks(input);
    blocks.append(tableBlocks(input));
    blocks.append(chartBlock(input));
    layOut(blocks, clinicContinuation(input.labels.title + QStringLiteral(" · ") + input.period, input.clinicName), input.credit);
}

QList<PageFlow::Block> ReportDocument::headerBlocks(const Input& input) const {
    DocumentColumn period;
    period.addText(DocumentText(input.labels.title, m_fonts.bold(14), Qt::black, m_direction, m_end));
    period.addText(DocumentText(input.period, m_fonts.regular(12), Qt::black, m_direction, m_end));
    return clinicHeader(input.clinicName, input.clinicAddress, input.labels.headerPhone, input.clinicPhone, period);
}

QList<PageFlow::Block> ReportDocument::tableBlocks(const Input& input) const {
    const QFont font = m_fonts.regular(kTableTextSize);
    const auto cell = [&](const QString& value) {
        return DocumentTable::Cell{DocumentText(DocumentText::isolated(value), font, Qt::black, m_direction, Qt::AlignHCenter)};
    };
    QList<DocumentTable::Row> rows;
    // The number of rows, not the chosen month, decides the first column: a single row reads
    // "March 2025", one of several reads "March". The cells follow the order of labels.columns.
    for (const MonthlyReport& month : input.rows) {
        // A year's rows name the month alone: the year heads the page.
        rows.append({cell(input.rows.size() == 1 ? input.labels.monthOf(month.year, month.month)
                                                 : input.labels.monthName(month.month)),
                     cell(QString::number(month.newPatients)),
                     cell(QString::number(month.prescriptions)), cell(QString::number(month.totalAppointments)),
                     cell(QString::number(month.completedAppointments)), cell(QString::number(month.cancelledAppointments)),
                     cell(QString::number(month.noShowAppointments)), cell(QString::number(month.scheduledAppointments())),
                     cell(month.completionRateText()), cell(month.noShowRateText())});
    }
    const auto table = std::make_shared<const DocumentTable>(input.labels.columns, std::move(rows), m_fonts, m_direction,
                                                             contentWidth, DocumentTable::Fit::Proportional,
                                                             kTableTextSize);
    QList<PageFlow::Block> blocks = table->blocks();
    // Only the first block gets the gap, so the table is set off from the header without spreading
    // its rows. This relies on the table giving at least one block.
    blocks.first().spaceBefore = kSectionGap;
    return blocks;
}

PageFlow::Block ReportDocument::chartBlock(const Input& input) const {
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    const QFont small = m_fonts.regular(7);
    const ReportLabels labels = input.labels;
    // Starting at 5 keeps the scale above zero for a year without records, since bar heights are
    // divided by it, and keeps one or two records from filling the chart.
    qint64 top = 5;
    for (const MonthlyReport& month : input.chartYear)
        top = std::max({top, month.newPatients, month.prescriptions, month.totalAppointments});
    const QList<MonthlyReport> months = input.chartYear;
    const int chosen = input.chosenMonth;
    // Captures by value: the function may run after the caller's input is gone, so it uses the
    // copies made above and never input itself.
    return {kChartHeight, kSectionGap * 2, [=](QPainter& painter, const QPointF& at) {
                const qreal axis = 30;
                // An axis width is kept free on both sides, as counts and rates each have their
                // own labels.
                const QRectF plot(at.x() + axis, at.y() + 6, contentWidth - 2 * axis, kChartHeight - 30);
                // Always twelve slots, so the list must hold no more than twelve months, in
                // calendar order.
                const qreal slot = plot.width() / 12;
                painter.save();
                painter.setFont(small);
                // Three grid lines at the bottom, middle and top serve both scales: with a top of
                // 40 they read 0, 20, 40 on one side and 0%, 50%, 100% on the other.
                for (int step = 0; step <= 2; ++step) {
                    const qreal y = plot.bottom() - plot.height() * step / 2;
                    painter.setPen(QPen(footerLine, 0.5));
                    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
                    const QRectF counts(rightToLeft ? plot.right() + 4 : at.x(), y - 6, axis - 4, 12);
                    const QRectF rates(rightToLeft ? at.x() : plot.right() + 4, y - 6, axis - 4, 12);
                    painter.setPen(secondaryText);
                    painter.drawText(counts, Qt::AlignVCenter | (rightToLeft ? Qt::AlignLeft : Qt::AlignRight),
                                     QString::number(qRound64(double(top) * step / 2)));
                    painter.setPen(kRate);
                    painter.drawText(rates, Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft),
                                     QString::number(50 * step) + QLatin1Char('%'));
                }
                QPolygonF rateLine;
                for (qsizetype i = 0; i < months.size(); ++i) {
                    const MonthlyReport& month = months.at(i);
                    // Right to left, the first month takes slot 11, at the right edge, and the
                    // twelfth takes slot 0.
                    const qreal left = plot.left() + (rightToLeft ? 11 - i : i) * slot;
                    // Painted before the bars so that it lies behind them; a chosen month of 0
                    // matches none.
                    if (month.month == chosen)
                        painter.fillRect(QRectF(left, plot.top(), slot, plot.height()), QColor(0x1A, 0x73, 0xE8, 24));
                    const qreal bar = slot * 0.2;
                    const qreal gap = slot * 0.05;
                    const auto barLeft = [&](int order) {
                        // Three bars and two gaps take 0.7 of the slot, which leaves 0.15 free on
                        // each side.
                        const qreal first = left + (slot - 3 * bar - 2 * gap) / 2;
                        return first + (rightToLeft ? 2 - order : order) * (bar + gap);
                    };
                    const auto height = [&](qint64 count) { return plot.height() * double(count) / double(top); };
                    painter.fillRect(QRectF(barLeft(0), plot.bottom() - height(month.newPatients), bar, height(month.newPatients)),
                                     kNewPatients);
                    painter.fillRect(
                        QRectF(barLeft(1), plot.bottom() - height(month.prescriptions), bar, height(month.prescriptions)),
                        kPrescriptions);
                    // The third bar is a stack: each part starts where the one before ended. With
                    // a top of 10 on a plot 160 high, 6 completed fill the lowest 96 points and 2
                    // cancelled the next 32.
                    qreal base = plot.bottom();
                    for (const auto& [count, colour] : {std::pair{month.completedAppointments, kCompleted},
                                                        {month.cancelledAppointments, kCancelled},
                                                        {month.noShowAppointments, kNoShow},
                                                        {month.scheduledAppointments(), kScheduled}}) {
                        painter.fillRect(QRectF(barLeft(2), base - height(count), bar, height(count)), colour);
                        base -= height(count);
                    }
                    // The rate has its own scale, independent of top: a fraction of 0.5 falls on
                    // the middle grid line. Points are only collected here, so the line can be
                    // drawn over the bars of all months.
                    rateLine.append(QPointF(left + slot / 2, plot.bottom() - plot.height() * month.completedFraction()));
                    painter.setPen(month.month == chosen ? Qt::black : secondaryText);
                    const QString name = labels.monthName(month.month);
                    painter.drawText(QRectF(left, plot.bottom() + 4, slot, 16), Qt::AlignHCenter | Qt::AlignTop, name);
                }
                // Switched on after the bars, so it smooths only the slanted rate line; restore
                // then undoes it along with the pen and font.
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(kRate, 1.5));
                painter.drawPolyline(rateLine);
                painter.restore();
            }};
}
