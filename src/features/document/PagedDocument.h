#pragma once

#include "features/document/DocumentColumn.h"
#include "features/document/DocumentFonts.h"
#include "features/document/PageFlow.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

// A printed document: A4 pages laid out once in points, each with the credit line at
// its foot (and its number when there are several), then painted the same way onto
// a PDF writer or a printer. A document lays out its blocks with layOut.
class PagedDocument {
public:
    int pageCount() const { return int(m_pages.size()); }

    // Page `index` (from 0) in points, with (0, 0) at the page's top-left corner.
    void paintPage(QPainter& painter, int index) const;

    // Every page onto a PDF writer or a printer: each A4 page fitted into the
    // device's printable area, never clipped. Throws AppError when the device refuses.
    void print(QPagedPaintDevice& device) const;

    // The document as an A4 PDF file.
    QByteArray toPdf() const;

    // The PDF file of what `draw` paints on the writer toPdf uses: A4 without margins, 1200 dpi.
    static QByteArray writePdf(const std::function<void(QPdfWriter&)>& draw);

protected:
    PagedDocument(const DocumentFonts& fonts, Qt::LayoutDirection direction);

    // Places `blocks` on as many pages as they need, above the credit line;
    // `continuationHeader` heads the later pages.
    void layOut(const QList<PageFlow::Block>& blocks, const PageFlow::Block& continuationHeader, const QString& credit);

    // "Phone: 0223456789" at the start side of the header.
    DocumentText phoneLine(const QString& label, const QString& phone) const;

    // The first page's header: the clinic's name, address and phone at the start
    // side, `end` at the other, and the accent rule below them.
    QList<PageFlow::Block> clinicHeader(const QString& name, const QString& address, const QString& phoneLabel,
                                        const QString& phone, DocumentColumn end) const;

    // The later pages' header: `title` at the start side, the clinic's name at the end.
    PageFlow::Block clinicContinuation(const QString& title, const QString& clinicName) const;

    // A continuation header: `first` at the start side, `second` at the end, a thin
    // rule below them.
    PageFlow::Block continuationRow(DocumentColumn first, DocumentColumn second) const;

    Qt::LayoutDirection m_direction;
    Qt::Alignment m_start; // the side a line of the document's language starts at
    Qt::Alignment m_end;
    DocumentFonts m_fonts;

private:
    QList<PageFlow::Page> m_pages;
    PageFlow::Painting m_credit;
    qreal m_creditHeight = 0;
};
