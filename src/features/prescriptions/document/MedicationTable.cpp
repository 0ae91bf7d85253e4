#include "features/prescriptions/document/MedicationTable.h"

#include "features/prescriptions/document/ColumnRow.h"
#include "features/prescriptions/document/PrescriptionFonts.h"
#include "features/prescriptions/document/PrescriptionStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <numeric>

namespace {

constexpr qreal kPaddingX = 8;
constexpr qreal kPaddingY = 6;
constexpr qreal kHeaderRadius = 6;
constexpr int kTextSize = 10;

qreal sum(const QList<qreal>& values) { return std::accumulate(values.begin(), values.end(), qreal(0)); }

} // namespace

MedicationTable::MedicationTable(const QStringList& columnLabels, const QList<Medication>& medications,
                                 const PrescriptionFonts& fonts, Qt::LayoutDirection direction, qreal width)
    : m_direction(direction), m_width(width) {
    for (const QString& label : columnLabels)
        m_header.append(DocumentText(label, fonts.bold(kTextSize), Qt::white, direction, Qt::AlignHCenter));
    const QFont font = fonts.regular(kTextSize);
    for (qsizetype i = 0; i < medications.size(); ++i) {
        const Medication& medication = medications.at(i);
        Row row;
        for (const QString& text : {QString::number(i + 1), medication.name(), medication.form().value_or(QString()),
                                    medication.dosage().value_or(QString()), medication.frequency().value_or(QString()),
                                    medication.duration().value_or(QString())})
            row.append(DocumentText(DocumentText::isolated(text), font, Qt::black, direction, Qt::AlignHCenter));
        m_rows.append(row);
    }
    QList<Row*> rows{&m_header};
    for (Row& row : m_rows)
        rows.append(&row);
    m_widths = fittedWidths(rows, width);
    for (Row* row : rows) {
        for (qsizetype column = 0; column < row->size(); ++column)
            (*row)[column].breakLines(m_widths.at(column) - 2 * kPaddingX);
    }
}

QList<qreal> MedicationTable::fittedWidths(const QList<Row*>& rows, qreal width) {
    const qsizetype columns = rows.constFirst()->size();
    QList<qreal> natural(columns, 0);
    for (const Row* row : rows) {
        for (qsizetype column = 0; column < columns; ++column)
            natural[column] = qMax(natural.at(column), row->at(column).naturalWidth() + 2 * kPaddingX);
    }
    const qreal naturalSum = sum(natural);
    if (naturalSum <= width) { // room to spare: every column grows in proportion
        for (qreal& column : natural)
            column *= width / naturalSum;
        return natural;
    }
    QList<qreal> least(columns, 0);
    for (Row* row : rows) {
        for (qsizetype column = 0; column < columns; ++column)
            least[column] = qMax(least.at(column), (*row)[column].widestWord() + 2 * kPaddingX);
    }
    const qreal leastSum = sum(least);
    QList<qreal> widths(columns);
    for (qsizetype column = 0; column < columns; ++column) {
        if (leastSum >= width) // even single words do not fit: they break inside
            widths[column] = least.at(column) * width / leastSum;
        else // each column keeps its widest word; the rest goes where the text is longest
            widths[column] = least.at(column)
                + (width - leastSum) * (natural.at(column) - least.at(column)) / (naturalSum - leastSum);
    }
    return widths;
}

QList<qreal> MedicationTable::columnLefts() const {
    QList<qreal> lefts;
    qreal start = 0;
    for (const qreal width : m_widths) {
        lefts.append(m_direction == Qt::RightToLeft ? m_width - start - width : start);
        start += width;
    }
    return lefts;
}

qreal MedicationTable::rowHeight(const Row& row) const {
    qreal tallest = 0;
    for (const DocumentText& cell : row)
        tallest = qMax(tallest, cell.height());
    return tallest + 2 * kPaddingY;
}

QList<PageFlow::Block> MedicationTable::blocks() const {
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
                       painter.fillPath(outline, PrescriptionStyle::accent);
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
                           const DocumentText& text = self->m_header.at(column);
                           text.draw(painter, QPointF(box.left() + lefts.at(column) + kPaddingX,
                                                      box.top() + (headerHeight - text.height()) / 2));
                       }
                   },
                   !m_rows.isEmpty(), PageFlow::Kind::TableHeader});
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
            cell.addText(row.at(column));
            cells.append(cell);
        }
        blocks.append(ColumnRow::block(cells, style, 0, PageFlow::Kind::TableRow));
    }
    return blocks;
}
