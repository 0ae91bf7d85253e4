#pragma once

#include "features/document/DocumentText.h"
#include "features/document/PageFlow.h"

#include <QList>
#include <QStringList>

#include <memory>

class DocumentFonts;

// A table of a printed document: a header row of labels, white on the accent colour,
// and rows of cells, first column at the start side, every column as wide as its
// widest content and the whole table as wide as `width`, every line drawn. Made
// shared: its blocks paint from it after the layout is done.
class DocumentTable : public std::enable_shared_from_this<DocumentTable> {
public:
    using Cell = QList<DocumentText>; // paragraphs one under the other
    using Row = QList<Cell>;

    // The size of the labels, and of the cells' text.
    static constexpr int textSize = 10;

    // How columns too wide together for the table share its width, each keeping its
    // widest word when the words fit.
    enum class Fit {
        Proportional, // the rest goes in proportion to how much each column's text is longer
        LongestWraps, // short columns stay whole; only the longest ones wrap, to a common width
    };

    // `rows`: cells of the texts the caller shaped, as many as the labels; the labels
    // are set at `labelSize`.
    DocumentTable(const QStringList& columnLabels, QList<Row> rows, const DocumentFonts& fonts,
                  Qt::LayoutDirection direction, qreal width, Fit fit = Fit::Proportional, int labelSize = textSize);

    // The header, kept with the first row, then the rows; a row taller than a page
    // is cut between lines and continues under the header on the next.
    QList<PageFlow::Block> blocks() const;

private:
    static QList<qreal> fittedWidths(Row& header, QList<Row>& rows, qreal width, Fit fit);
    // Left edges of the columns on the page, relative to the table.
    QList<qreal> columnLefts() const;
    qreal rowHeight(const Row& row) const;

    Row m_header;
    QList<Row> m_rows;
    Qt::LayoutDirection m_direction;
    qreal m_width;
    QList<qreal> m_widths;
};
