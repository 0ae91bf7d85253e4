#pragma once

#include "features/document/PageFlow.h"

#include <QList>
#include <QRectF>

#include <functional>

class DocumentText;

// Columns of lines side by side (a table row, the header, the patient box, the
// footer) as one block of the page flow. A row that does not fit is cut between
// lines: each column continues on the next page where it stopped, so no text is
// lost and none runs past the page.
class ColumnRow {
public:
    // A line of text or an image, painted with its top-left corner where it is given.
    struct Line {
        qreal top = 0; // from the top of its column
        qreal height = 0;
        PageFlow::Painting paint{};
    };

    struct Column {
        qreal left = 0; // from the left of the row
        QList<Line> lines{};
        qreal height = 0; // down to the end of the space after its last line

        // A line `lineHeight` high below what the column holds, after `spaceBefore`.
        void addLine(qreal lineHeight, PageFlow::Painting paint, qreal spaceBefore = 0);
        // The lines of `text`, already broken at the column's width.
        void addText(const DocumentText& text, qreal spaceBefore = 0);
        void addSpace(qreal space) { height += space; }
    };

    struct Style {
        qreal width = 0;
        qreal paddingTop = 0;
        qreal paddingBottom = 0;
        // Columns in the middle of the row's height, while the row is whole; at the top otherwise.
        bool centred = false;
        // Behind each piece of the row (backgrounds, borders, rules), in the piece's box.
        std::function<void(QPainter&, const QRectF&)> frame{};
    };

    static PageFlow::Block block(QList<Column> columns, Style style, qreal spaceBefore = 0,
                                 PageFlow::Kind kind = PageFlow::Kind::Plain);
};
