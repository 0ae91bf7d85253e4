/*
 * Collects texts and images in order, measures them, and hands them over as the lines of a
 * ColumnRow column. Widths come first: breakLines, called directly or through placePair, must run
 * before lines, which uses the broken texts and, for right-to-left images, the stored width.
 * Images are reduced when added and fitted into their box when painted.
 */
#include "features/document/DocumentColumn.h"

#include "features/document/DocumentStyle.h"

#include <QPainter>

void DocumentColumn::addText(const DocumentText& text, qreal spaceBefore, qreal spaceAfter) {
    m_items.append({text, {}, {}, spaceBefore, spaceAfter});
}

void DocumentColumn::addImage(const QImage& image, const QSizeF& box, qreal spaceBefore) {
    m_items.append({std::nullopt, forBox(image, box), box, spaceBefore, 0});
}

qreal DocumentColumn::naturalWidth() const {
    qreal widest = 0;
    for (const Item& item : m_items)
        widest = qMax(widest, item.text ? item.text->naturalWidth() : item.box.width());
    return widest;
}

void DocumentColumn::breakLines(qreal width) {
    m_width = width;
    for (Item& item : m_items) {
        if (item.text)
            item.text->breakLines(width);
    }
}

ColumnRow::Column DocumentColumn::lines(qreal left, bool rightToLeft) const {
    ColumnRow::Column column{.left = left};
    for (const Item& item : m_items) {
        if (item.text) {
            column.addText(*item.text, item.spaceBefore);
        } else {
            // The box is relative to the line's corner; right to left, it ends at the column's
            // right edge.
            const QRectF box(QPointF(rightToLeft ? m_width - item.box.width() : 0, 0), item.box);
            column.addLine(box.height(),
                           [image = item.image, box](QPainter& painter, const QPointF& at) {
                               painter.drawImage(fitted(image, box.translated(at)), image);
                           },
                           item.spaceBefore);
        }
        column.addSpace(item.spaceAfter);
    }
    return column;
}

DocumentColumn::Placement DocumentColumn::placePair(DocumentColumn& first, DocumentColumn& second, qreal width,
                                                    qreal room, bool rightToLeft) {
    qreal firstWidth = first.naturalWidth();
    qreal secondWidth = second.naturalWidth();
    // With 300 of room, natural widths of 100 and 250 become 100 and 200; two of 200 become 150
    // each.
    if (firstWidth + secondWidth > room) {
        if (firstWidth <= room / 2)
            secondWidth = room - firstWidth;
        else if (secondWidth <= room / 2)
            firstWidth = room - secondWidth;
        else
            firstWidth = secondWidth = room / 2;
    }
    first.breakLines(firstWidth);
    second.breakLines(secondWidth);
    // Right to left, the first column ends at the row's right edge and the second starts at 0, so
    // the gap runs from the second's width to the first's left.
    if (rightToLeft)
        return {width - firstWidth, 0, secondWidth, width - firstWidth};
    return {0, width - secondWidth, firstWidth, width - secondWidth};
}

QImage DocumentColumn::forBox(const QImage& image, const QSizeF& box) {
    if (image.isNull())
        return image;
    // A box of 72 by 72 points allows 300 by 300 pixels, so an image of 600 by 300 shrinks to 300
    // by 150. Smaller images are never enlarged here.
    const QSize most = DocumentStyle::imagePixels(box);
    if (image.width() <= most.width() && image.height() <= most.height())
        return image;
    return image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QRectF DocumentColumn::fitted(const QImage& image, const QRectF& box) {
    // An image of 200 by 100 in a box of 50 by 50 is drawn 50 by 25, starting 12.5 below the box's
    // top.
    QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}
