#pragma once

#include <QList>
#include <QPointF>

#include <functional>
#include <optional>

class QPainter;

// Places the blocks of a document from top to bottom onto as many pages as they
// need. A block that fits on a page never straddles two; one taller than a page is
// cut where it allows and continues on the next. Blocks that keep with the next go
// to a new page together when they fit on one; a longer chain keeps each with the
// next alone. Every page after the first starts with the continuation header, and a
// table continued on a new page gets its header again above its next row.
class PageFlow {
public:
    using Painting = std::function<void(QPainter&, const QPointF& topLeft)>;

    enum class Kind { Plain, TableHeader, TableRow };

    struct Cut;
    // The block cut to fit `room`; none when not even its first line fits, unless
    // `mustTakeSome` (the page is empty): then at least one line goes on it.
    using Cutter = std::function<std::optional<Cut>(qreal room, bool mustTakeSome)>;

    struct Block {
        qreal height = 0;
        qreal spaceBefore = 0; // dropped at the top of a page
        Painting paint{};
        bool keepWithNext = false; // a title stays with what it introduces, the table's end with the signature
        Kind kind = Kind::Plain;
        Cutter cut{};              // none: the block is never cut
        qreal leadHeight = 0;      // of a block that can be cut: its first piece at the least
        bool atPageBottom = false; // the footer: its end sits at the bottom of its page
    };

    struct Cut {
        Block head;                // on this page
        std::optional<Block> tail; // the rest, none when the head is the whole block
    };

    struct Placed {
        Painting paint;
        QPointF topLeft;
    };

    using Page = QList<Placed>;

    // Blocks start at `left`, `top` and may reach down to `bottom` on every page;
    // `continuationHeader` goes at `top` of the later pages.
    PageFlow(qreal left, qreal top, qreal bottom, Block continuationHeader)
        : m_left(left), m_top(top), m_bottom(bottom), m_continuationHeader(std::move(continuationHeader)) {}

    QList<Page> place(const QList<Block>& blocks) const;

private:
    qreal m_left;
    qreal m_top;
    qreal m_bottom;
    Block m_continuationHeader;
};
