#pragma once

#include <QList>
#include <QPointF>

#include <functional>

class QPainter;

// Places the blocks of a document from top to bottom onto as many pages as they
// need. A block never straddles two pages; a table continued on a new page gets its
// header again above its next row.
class PageFlow {
public:
    using Painting = std::function<void(QPainter&, const QPointF& topLeft)>;

    enum class Kind { Plain, TableHeader, TableRow };

    struct Block {
        qreal height = 0;
        qreal spaceBefore = 0; // dropped at the top of a page
        Painting paint;
        bool keepWithNext = false; // a title stays with what it introduces
        Kind kind = Kind::Plain;
    };

    struct Placed {
        Painting paint;
        QPointF topLeft;
    };

    using Page = QList<Placed>;

    // Blocks start at `left`, `top` and may reach down to `bottom` on every page.
    PageFlow(qreal left, qreal top, qreal bottom) : m_left(left), m_top(top), m_bottom(bottom) {}

    // The pages of `blocks`; the last page keeps `lastPageReserve` free at its bottom,
    // on a page of its own when the blocks leave too little.
    QList<Page> place(const QList<Block>& blocks, qreal lastPageReserve) const;

private:
    qreal m_left;
    qreal m_top;
    qreal m_bottom;
};
