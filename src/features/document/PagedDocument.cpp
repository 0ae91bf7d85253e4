/*
 * Lays a document out once as A4 pages in points, then paints those stored pages onto a printer or
 * into a PDF held in memory. layOut has to come before any painting: it fills the pages, the
 * credit and the credit's height that paintPage reads. print opens the device's pages, maps points
 * to device pixels and calls paintPage for the contents. toPdf sends print through the writer that
 * writePdf sets up, so paper and PDF share one painting path. The header builders only return
 * blocks, which take effect once they are passed to layOut.
 */
#include "features/document/PagedDocument.h"

#include "core/AppError.h"
#include "features/document/ColumnRow.h"
#include "features/document/DocumentStyle.h"
#include "features/document/DocumentText.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

using namespace DocumentStyle;

namespace {

constexpr qreal kCreditGap = 8;
constexpr qreal kColumnGap = 16;

} // namespace

// Start and end become absolute sides here, because DocumentText aligns to sides of the page:
// right to left, start is AlignRight.
PagedDocument::PagedDocument(const DocumentFonts& fonts, Qt::LayoutDirection direction)
    : m_direction(direction),
      m_start(direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
      m_end(direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight),
      m_fonts(fonts) {}

// The credit is measured before the blocks are placed, since its height decides how far down they
// may reach.
void PagedDocument::layOut(const QList<PageFlow::Block>& blocks, const PageFlow::Block& continuationHeader,
                           const QString& credit) {
    DocumentText creditLine(credit, m_fonts.regular(8), footerLine, Qt::LeftToRight, Qt::AlignHCenter);
    // Centring works within the width given here; without it the width would be the text's own and
    // the line would sit at the left margin.
    creditLine.breakLines(contentWidth);
    m_creditHeight = creditLine.height();
    // The closure keeps its own copy of the line, which outlives this call and shares the shaped
    // layout.
    m_credit = [creditLine](QPainter& painter, const QPointF& at) { creditLine.draw(painter, at); };

    const qreal flowBottom = pageSize.height() - margin - m_creditHeight - kCreditGap;
    m_pages = PageFlow(margin, margin, flowBottom, continuationHeader).place(blocks);
}

DocumentText PagedDocument::phoneLine(const QString& label, const QString& phone) const {
    // A telephone line reads left to right in both languages; the mark after the colon
    // keeps the digits from joining the Arabic label's run.
    return DocumentText(label + QStringLiteral(":\u200E ") + phone, m_fonts.regular(10), secondaryText, Qt::LeftToRight,
                        m_start);
}

PageFlow::Block PagedDocument::continuationRow(DocumentColumn first, DocumentColumn second) const {
    constexpr qreal kRuleGap = 4;
    constexpr qreal kRule = 1;
    constexpr qreal kBelow = 12;
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    const DocumentColumn::Placement row =
        DocumentColumn::placePair(first, second, contentWidth, contentWidth - kColumnGap, rightToLeft);
    PageFlow::Block header = ColumnRow::block(
        {first.lines(row.firstLeft, rightToLeft), second.lines(row.secondLeft, rightToLeft)},
        {.width = contentWidth, .frame = [](QPainter& painter, const QRectF& box) {
             painter.fillRect(QRectF(box.left(), box.bottom() + kRuleGap, box.width(), kRule), footerLine);
         }});
    // The rule is drawn below the row's box, so the height grows by 4 + 1 + 12 = 17 points;
    // otherwise the blocks placed under the header would run over the rule.
    header.height += kRuleGap + kRule + kBelow;
    return header;
}

void PagedDocument::paintPage(QPainter& painter, int index) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageFlow::Placed& placed : m_pages.at(index))
        placed.paint(painter, placed.topLeft);
    // Must match the bottom computed in layOut, which ends the flow kCreditGap above this line.
    const qreal creditTop = pageSize.height() - margin - m_creditHeight;
    m_credit(painter, QPointF(margin, creditTop));
    // The total is known only after placing, so the number is made while painting: index 0 of 3
    // pages gives "1 / 3", level with the credit at the end side.
    if (pageCount() > 1) {
        DocumentText number(QStringLiteral("%1 / %2").arg(index + 1).arg(pageCount()), m_fonts.regular(8), pageNumber,
                            Qt::LeftToRight, m_end);
        number.breakLines(contentWidth);
        number.draw(painter, QPointF(margin, creditTop));
    }
}

void PagedDocument::print(QPagedPaintDevice& device) const {
    const QPageLayout layout = device.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    const QRectF content(QPointF(margin, margin), QSizeF(contentWidth, pageSize.height() - 2 * margin));
    // Everything drawn lies inside the margins: only that must fit the printable area.
    const qreal fit = std::min({1.0, printable.width() / content.width(), printable.height() / content.height()});
    // The page centred on the paper (as printed on A4 when it fits), then moved into the printable area.
    QPointF contentTopLeft = QPointF((paper.width() - pageSize.width() * fit) / 2, (paper.height() - pageSize.height() * fit) / 2)
        + content.topLeft() * fit;
    // Both bounds are in points from the paper's corner. The fit already makes the content no
    // larger than the printable area, which keeps the upper bound from falling below the lower
    // one.
    contentTopLeft.setX(qBound(printable.left(), contentTopLeft.x(), printable.right() - content.width() * fit));
    contentTopLeft.setY(qBound(printable.top(), contentTopLeft.y(), printable.bottom() - content.height() * fit));

    QPainter painter;
    if (!painter.begin(&device))
        throw AppError(QStringLiteral("The document could not be started on the printer."));
    // The painter's origin is the printable area's corner, in device pixels.
    const qreal pixelsPerPoint = device.logicalDpiX() / 72.0;
    // Painter transforms apply to a point in reverse order of these calls: the content's corner
    // moves to (0, 0), is scaled by the fit, moved to its place in the printable area, and only
    // then turned into pixels.
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    painter.translate(contentTopLeft - printable.topLeft());
    painter.scale(fit, fit);
    painter.translate(-content.topLeft());
    for (int page = 0; page < pageCount(); ++page) {
        // Beginning the painter already opened the first page, so only later ones are requested;
        // the transform set above carries over to them.
        if (page > 0 && !device.newPage())
            throw AppError(QStringLiteral("Page %1 could not be started.").arg(page + 1));
        paintPage(painter, page);
    }
    // Ended explicitly because the painter's destructor would discard a failure to finish.
    if (!painter.end())
        throw AppError(QStringLiteral("The document could not be finished."));
}

QByteArray PagedDocument::toPdf() const {
    return writePdf([this](QPdfWriter& writer) { print(writer); });
}

QByteArray PagedDocument::writePdf(const std::function<void(QPdfWriter&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer while the buffer still exists and before the bytes
        // are returned.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Set before draw runs, because print derives its scale from it: 1200 / 72 is about 16.7
        // pixels to a point.
        writer.setResolution(1200);
        draw(writer);
    }
    return bytes;
}

QList<PageFlow::Block> PagedDocument::clinicHeader(const QString& name, const QString& address, const QString& phoneLabel,
                                                   const QString& phone, DocumentColumn end) const {
    using namespace DocumentStyle;
    constexpr qreal columnGap = 16;
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    DocumentColumn clinic;
    clinic.addText(DocumentText(name, m_fonts.bold(22), accent, m_direction, m_start));
    // An empty address or phone adds no line, so the header takes no space for it.
    if (!address.isEmpty())
        clinic.addText(DocumentText(address, m_fonts.regular(10), secondaryText, m_direction, m_start));
    if (!phone.isEmpty())
        clinic.addText(phoneLine(phoneLabel, phone));
    const DocumentColumn::Placement row =
        DocumentColumn::placePair(clinic, end, contentWidth, contentWidth - columnGap, rightToLeft);
    // The second block is the accent rule: 2 points high, with 6 points of space before it.
    return {ColumnRow::block({clinic.lines(row.firstLeft, rightToLeft), end.lines(row.secondLeft, rightToLeft)},
                             {.width = contentWidth}),
            {2, 6, [](QPainter& painter, const QPointF& at) { painter.fillRect(QRectF(at, QSizeF(contentWidth, 2)), accent); }}};
}

PageFlow::Block PagedDocument::clinicContinuation(const QString& title, const QString& clinicName) const {
    DocumentColumn first;
    first.addText(DocumentText(title, m_fonts.bold(10), Qt::black, m_direction, m_start));
    DocumentColumn second;
    second.addText(DocumentText(clinicName, m_fonts.regular(10), DocumentStyle::secondaryText, m_direction, m_end));
    return continuationRow(first, second);
}
