#include "features/document/DocumentTable.h"

#include "features/document/ColumnRow.h"
#include "features/document/DocumentFonts.h"
#include "features/document/DocumentStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <numeric>

namespace {

constexpr qreal kPaddingX = 8;
constexpr qreal kPaddingY = 3;
constexpr qreal kHeaderRadius = 6;

qreal sum(const QList<qreal>& values) { return std::accumulate(values.begin(), values.end(), qreal(0)); }

// Each column at its `natural` width cut at one common level, at least at its
// `floor`: the widths at the highest level whose sum stays within `width`.
QList<qreal> levelled(const QList<qreal>& natural, const QList<qreal>& floor, qreal width) {
    QList<qreal> widths(natural.size());
    const auto widthsAt = [&](qreal level) {
        for (qsizetype column = 0; column < natural.size(); ++column)
            widths[column] = qMax(floor.at(column), qMin(natural.at(column), level));
        return sum(widths);
    };
    qreal low = 0;
    qreal high = width;
    for (int step = 0; step < 40; ++step) {
        const qreal level = (low + high) / 2;
        (widthsAt(level) > width ? high : low) = level;
    }
    widthsAt(low);
    return widths;
}

} // namespace

DocumentTable::DocumentTable(const QStringList& columnLabels, QList<Row> rows, const DocumentFonts& fonts,
                             Qt::LayoutDirection direction, qreal width, Fit fit, int labelSize)
    : m_rows(std::move(rows)), m_direction(direction), m_width(width) {
    for (const QString& label : columnLabels)
        m_header.append({DocumentText(label, fonts.bold(labelSize), Qt::white, direction, Qt::AlignHCenter)});
    m_widths = fittedWidths(m_header, m_rows, width, fit);
    const auto breakLines = [this](Row& row) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            for (DocumentText& paragraph : row[column])
                paragraph.breakLines(m_widths.at(column) - 2 * kPaddingX);
        }
    };
    breakLines(m_header);
    for (Row& row : m_rows)
        breakLines(row);
}

QList<qreal> DocumentTable::fittedWidths(Row& header, QList<Row>& rows, qreal width, Fit fit) {
    const qsizetype columns = header.size();
    // Each column's widest paragraph in `rows`; in the columns `words` marks, its widest word.
    const auto widest = [columns](const QList<Row*>& rows, const QList<bool>& words) {
        QList<qreal> widths(columns, 0);
        for (Row* row : rows) {
            for (qsizetype column = 0; column < columns; ++column) {
                for (DocumentText& paragraph : (*row)[column])
                    widths[column] = qMax(widths.at(column), (words.at(column) ? paragraph.widestWord() : paragraph.naturalWidth())
                                                                 + 2 * kPaddingX);
            }
        }
        return widths;
    };
    QList<Row*> all{&header};
    for (Row& row : rows)
        all.append(&row);
    QList<qreal> natural = widest(all, QList<bool>(columns, false));
    const qreal naturalSum = sum(natural);
    if (naturalSum <= width) { // room to spare: every column grows in proportion
        for (qreal& column : natural)
            column *= width / naturalSum;
        return natural;
    }
    // Words are measured only here, and only in the columns that may wrap: most tables
    // fit without. Those that stay whole at a shared level do not wrap.
    QList<bool> wraps(columns, true);
    if (fit == Fit::LongestWraps) {
        const QList<qreal> whole = levelled(natural, QList<qreal>(columns, 0), width);
        for (qsizetype column = 0; column < columns; ++column)
            wraps[column] = whole.at(column) < natural.at(column);
    }
    const QList<qreal> least = widest(all, wraps);
    const qreal leastSum = sum(least);
    if (leastSum <= width && fit == Fit::Proportional) { // each column keeps its widest word; the rest goes where the text is longest
        QList<qreal> widths(columns);
        for (qsizetype column = 0; column < columns; ++column)
            widths[column] = least.at(column)
                + (width - leastSum) * (natural.at(column) - least.at(column)) / (naturalSum - leastSum);
        return widths;
    }
    // Every column gets its natural width up to a common level, and keeps at least its
    // widest word; when the words do not fit, its label whole and its words that fit a
    // fair share, and a longer word breaks inside its own cell.
    const QList<qreal> labels = widest({&header}, QList<bool>(columns, true));
    QList<qreal> floor(columns);
    for (qsizetype column = 0; column < columns; ++column)
        floor[column] = leastSum <= width
            ? least.at(column)
            : qMax(labels.at(column), least.at(column) <= width / columns ? least.at(column) : 0);
    QList<qreal> widths = levelled(natural, floor, width);
    // The level's last fraction, or labels wider than the page, shared out in proportion.
    const qreal total = sum(widths);
    for (qreal& column : widths)
        column *= width / total;
    return widths;
}

QList<qreal> DocumentTable::columnLefts() const {
    QList<qreal> lefts;
    qreal start = 0;
    for (const qreal width : m_widths) {
        lefts.append(m_direction == Qt::RightToLeft ? m_width - start - width : start);
        start += width;
    }
    return lefts;
}

qreal DocumentTable::rowHeight(const Row& row) const {
    qreal tallest = 0;
    for (const Cell& cell : row) {
        qreal height = 0;
        for (const DocumentText& paragraph : cell)
            height += paragraph.height();
        tallest = qMax(tallest, height);
    }
    return tallest + 2 * kPaddingY;
}

QList<PageFlow::Block> DocumentTable::blocks() const {
    QList<PageFlow::Block> blocks;
    const qreal headerHeight = rowHeight(m_header);
    const auto self = shared_from_this();
    blocks.append({headerHeight, 0,
                   [self, headerHeight](QPainter& painter, const QPointF& topLeft) {
                       const QRectF box(topLeft, QSizeF(self->m_width, headerHeight));
                       QPainterPath outline;
                       outline.moveTo(box.bottomLeft());
                       outline.lineTo(box.left(), box.top() + kHeaderRadius);
                       outline.arcTo(QRectF(box.topLeft(), QSizeF(2 * kHeaderRadius, 2 * kHeaderRadius)), 180, -90);
                       outline.lineTo(box.right() - kHeaderRadius, box.top());
                       outline.arcTo(QRectF(box.right() - 2 * kHeaderRadius, box.top(), 2 * kHeaderRadius, 2 * kHeaderRadius),
                                     90, -90);
                       outline.lineTo(box.bottomRight());
                       outline.closeSubpath();
                       painter.fillPath(outline, DocumentStyle::accent);
                       painter.setPen(QPen(Qt::black, 1));
                       painter.strokePath(outline, painter.pen());
                       const QList<qreal> lefts = self->columnLefts();
                       // Lines before texts: the PDF engine keeps a text's colour for strokes
                       // drawn after it, whatever pen is set.
                       for (const qreal left : lefts) {
                           if (left > 0.5)
                               painter.drawLine(QLineF(box.left() + left, box.top(), box.left() + left, box.bottom()));
                       }
                       for (qsizetype column = 0; column < self->m_header.size(); ++column) {
                           const DocumentText& text = self->m_header.at(column).constFirst();
                           text.draw(painter, QPointF(box.left() + lefts.at(column) + kPaddingX,
                                                      box.top() + (headerHeight - text.height()) / 2));
                       }
                   },
                   true, PageFlow::Kind::TableHeader});
    const QList<qreal> lefts = columnLefts();
    ColumnRow::Style style{.width = m_width, .paddingTop = kPaddingY, .paddingBottom = kPaddingY, .centred = true};
    style.frame = [lefts, widths = m_widths](QPainter& painter, const QRectF& box) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        for (qsizetype column = 0; column < lefts.size(); ++column)
            painter.drawRect(QRectF(box.left() + lefts.at(column), box.top(), widths.at(column), box.height()));
    };
    for (const Row& row : m_rows) {
        QList<ColumnRow::Column> cells;
        for (qsizetype column = 0; column < row.size(); ++column) {
            ColumnRow::Column cell{.left = lefts.at(column) + kPaddingX};
            for (const DocumentText& paragraph : row.at(column))
                cell.addText(paragraph);
            cells.append(cell);
        }
        blocks.append(ColumnRow::block(cells, style, 0, PageFlow::Kind::TableRow));
    }
    return blocks;
}
