/*
 * Turns columns of stacked lines into a page flow block that paints itself and can be cut between
 * lines. addLine and addText fill a column from the top down; block then moves the columns into
 * one constant Shape shared by every piece of the row. A piece is just a range of line indexes in
 * each column, so a cut copies no lines: it calls piece again with narrower ranges, and what
 * remains can be cut in turn.
 */
#include "features/document/ColumnRow.h"

#include "features/document/DocumentText.h"

#include <memory>

namespace {

// The paint and cut closures hold it through a shared pointer, so it lives as long as any piece of
// the row.
struct Shape {
    QList<ColumnRow::Column> columns;
    ColumnRow::Style style;
    PageFlow::Kind kind;
};

using Cursors = QList<qsizetype>; // a line index in each column

// The height of lines [from, to) of `column`, from the top of the first to the end of the last.
qreal extent(const ColumnRow::Column& column, qsizetype from, qsizetype to) {
    if (from >= to)
        return 0;
    const ColumnRow::Line& last = column.lines.at(to - 1);
    return last.top + last.height - column.lines.at(from).top;
}

// Lines [from, to) of every column, their tops at the piece's top; the whole row
// keeps the columns' own heights, centred when its style says so.
PageFlow::Block piece(const std::shared_ptr<const Shape>& shape, const Cursors& from, const Cursors& to,
                      qreal spaceBefore) {
    const ColumnRow::Style& style = shape->style;
    bool whole = true;
    qreal tallest = 0;
    for (qsizetype c = 0; c < shape->columns.size(); ++c) {
        const ColumnRow::Column& column = shape->columns.at(c);
        whole = whole && from.at(c) == 0 && to.at(c) == column.lines.size();
        tallest = qMax(tallest, extent(column, from.at(c), to.at(c)));
    }
    // A whole row takes the full column heights, which include the space before the first line and
    // after the last; extent leaves both out.
    if (whole) {
        tallest = 0;
        for (const ColumnRow::Column& column : shape->columns)
            tallest = qMax(tallest, column.height);
    }
    const qreal height = style.paddingTop + tallest + style.paddingBottom;

    PageFlow::Block block;
    block.height = height;
    block.spaceBefore = spaceBefore;
    block.kind = shape->kind;
    block.paint = [shape, from, to, whole, tallest, height](QPainter& painter, const QPointF& topLeft) {
        const ColumnRow::Style& style = shape->style;
        if (style.frame)
            style.frame(painter, QRectF(topLeft, QSizeF(style.width, height)));
        for (qsizetype c = 0; c < shape->columns.size(); ++c) {
            const ColumnRow::Column& column = shape->columns.at(c);
            if (from.at(c) >= to.at(c))
                continue;
            // In a whole centred row with columns 40 and 20 high, the shorter one starts (40 - 20)
            // / 2 = 10 lower.
            const qreal shift = whole && style.centred ? (tallest - column.height) / 2 : 0;
            // Lines keep their places within the column, the first of the piece at its top.
            const qreal origin =
                topLeft.y() + style.paddingTop + shift - (whole ? 0 : column.lines.at(from.at(c)).top);
            for (qsizetype line = from.at(c); line < to.at(c); ++line) {
                const ColumnRow::Line& drawn = column.lines.at(line);
                drawn.paint(painter, QPointF(topLeft.x() + column.left, origin + drawn.top));
            }
        }
    };

    // The room needed to show the next line of each column that still has one.
    qreal lead = 0;
    for (qsizetype c = 0; c < shape->columns.size(); ++c) {
        if (from.at(c) < to.at(c))
            lead = qMax(lead, shape->columns.at(c).lines.at(from.at(c)).height);
    }
    block.leadHeight = style.paddingTop + lead + style.paddingBottom;
    block.cut = [shape, from, to, spaceBefore](qreal room,
                                               bool mustTakeSome) -> std::optional<PageFlow::Cut> {
        const ColumnRow::Style& style = shape->style;
        const qreal available = room - style.paddingTop - style.paddingBottom;
        Cursors end = from;
        bool any = false;
        for (qsizetype c = 0; c < shape->columns.size(); ++c) {
            const ColumnRow::Column& column = shape->columns.at(c);
            while (end.at(c) < to.at(c) && extent(column, from.at(c), end.at(c) + 1) <= available)
                ++end[c];
            any = any || end.at(c) > from.at(c);
        }
        if (!any) {
            if (!mustTakeSome)
                return std::nullopt;
            // No line fits but the cut must progress: one line is taken regardless of the room,
            // from the first column that has any left.
            for (qsizetype c = 0; c < shape->columns.size() && !any; ++c) {
                if (from.at(c) < to.at(c)) {
                    ++end[c];
                    any = true;
                }
            }
        }
        if (end == to)
            return PageFlow::Cut{piece(shape, from, to, spaceBefore), std::nullopt};
        // The rest starts at the lines this piece stopped at, without the space before the row.
        return PageFlow::Cut{piece(shape, from, end, spaceBefore), piece(shape, end, to, 0)};
    };
    return block;
}

} // namespace

void ColumnRow::Column::addLine(qreal lineHeight, PageFlow::Painting paint, qreal spaceBefore) {
    // In a column 20 high, a line of 10 after a space of 4 gets top 24, and the column grows to
    // 34.
    lines.append({height + spaceBefore, lineHeight, std::move(paint)});
    height += spaceBefore + lineHeight;
}

void ColumnRow::Column::addText(const DocumentText& text, qreal spaceBefore) {
    for (int line = 0; line < text.lineCount(); ++line) {
        // The closure keeps its own copy of the text for when the row is painted.
        addLine(
            text.lineHeight(line),
            [text, line](QPainter& painter, const QPointF& at) { text.drawLine(painter, line, at); },
            line == 0 ? spaceBefore : 0);
    }
}

PageFlow::Block ColumnRow::block(QList<Column> columns, Style style, qreal spaceBefore, PageFlow::Kind kind) {
    Cursors ends;
    // Counted before the columns are moved into the shape.
    for (const Column& column : columns)
        ends.append(column.lines.size());
    auto shape = std::make_shared<const Shape>(Shape{std::move(columns), std::move(style), kind});
    return piece(shape, Cursors(ends.size(), 0), ends, spaceBefore);
}
