#pragma once

#include "features/document/ColumnRow.h"
#include "features/document/DocumentText.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Texts and images stacked in a column of a document (the doctor's details, the
// clinic's, a date), broken into lines at the column's width; two of them share a
// row with placePair.
class DocumentColumn {
public:
    // Where placePair put two columns in their row, from the row's left.
    struct Placement {
        qreal firstLeft;
        qreal secondLeft;
        qreal gapLeft; // the free space between the columns
        qreal gapRight;
    };

    void addText(const DocumentText& text, qreal spaceBefore = 0, qreal spaceAfter = 0);
    void addImage(const QImage& image, const QSizeF& box, qreal spaceBefore);
    bool isEmpty() const { return m_items.isEmpty(); }

    qreal naturalWidth() const;
    void breakLines(qreal width);
    // The lines of the column starting `left` from the left of its row. Images sit
    // at the start side: the right one when `rightToLeft`.
    ColumnRow::Column lines(qreal left, bool rightToLeft) const;

    // Two columns pushed to the ends of `width`, the first at the start side, sharing
    // `room` between them: the narrower keeps its width when it can, the other wraps
    // in the rest. Both are broken into lines at their widths.
    static Placement placePair(DocumentColumn& first, DocumentColumn& second, qreal width, qreal room,
                               bool rightToLeft);

    // `image` no larger than the page needs for `box`.
    static QImage forBox(const QImage& image, const QSizeF& box);
    // `image` as large as fits in `box`, keeping its proportions, centred.
    static QRectF fitted(const QImage& image, const QRectF& box);

private:
    struct Item {
        std::optional<DocumentText> text;
        QImage image;
        QSizeF box;
        qreal spaceBefore;
        qreal spaceAfter;
    };
    QList<Item> m_items;
    qreal m_width = 0;
};
