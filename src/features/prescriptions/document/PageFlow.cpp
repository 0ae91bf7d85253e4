/*
 * Walks the blocks once from top to bottom, moving y down the current page and opening a page when
 * the next block does not fit. The lambdas share y, the page list and two flags: atTop drops the
 * space before a block, while fresh says that another page would give no more room.
 */
#include "features/prescriptions/document/PageFlow.h"

QList<PageFlow::Page> PageFlow::place(const QList<Block>& blocks) const {
    QList<Page> pages(1);
    const qreal pageHeight = m_bottom - m_top;
    qreal y = m_top;
    bool atTop = true; // nothing on the page yet
    bool fresh = true; // nothing on the page but a repeated table header
    const Block* tableHeader = nullptr;
    auto put = [&](const Block& block, bool atPageBottom) {
        if (!atTop)
            y += block.spaceBefore;
        if (atPageBottom)
            y = m_bottom - block.height;
        pages.last().append({block.paint, QPointF(m_left, y)});
        y += block.height;
        atTop = false;
        fresh = false;
    };
    auto newPage = [&](const Block& next) {
        pages.append(Page());
        y = m_top;
        atTop = true;
        if (next.kind == Kind::TableRow && tableHeader)
            put(*tableHeader, false);
        // put cleared the flag for the repeated header, but a header alone must not trigger yet
        // another page.
        fresh = true;
    };
    // What of `block` must fit for it to start on the page: a block taller than a
    // page starts with its first lines, any other whole.
    auto leading = [&](const Block& block) {
        return block.cut && block.height > pageHeight ? block.leadHeight : block.height;
    };

    for (qsizetype i = 0; i < blocks.size(); ++i) {
        Block block = blocks.at(i);
        if (block.kind == Kind::TableHeader)
            tableHeader = &blocks.at(i);
        else if (block.kind == Kind::Plain)
            tableHeader = nullptr;

        qreal needed = (atTop ? 0 : block.spaceBefore) + leading(block);
        // A chain of kept blocks is measured as one: at y 70 of 100, a title of 10 and a row of 20
        // with 2 before it need 32, so both move on.
        for (qsizetype next = i; blocks.at(next).keepWithNext && next + 1 < blocks.size(); ++next)
            needed += blocks.at(next + 1).spaceBefore + leading(blocks.at(next + 1));
        if (!fresh && y + needed > m_bottom)
            newPage(block);
        while (true) {
            const qreal room = m_bottom - y - (atTop ? 0 : block.spaceBefore);
            // An uncuttable block taller than the page goes on a fresh page and overruns the
            // bottom; asking for more pages would never end.
            if (block.height <= room || (fresh && !block.cut)) {
                put(block, block.atPageBottom);
                break;
            }
            // Moved whole when it cannot be cut or would fit on one page.
            if (!fresh && (!block.cut || block.height <= pageHeight)) {
                newPage(block);
                continue;
            }
            const std::optional<Cut> cut = block.cut(room, fresh);
            if (!cut) {
                newPage(block);
                continue;
            }
            if (!cut->tail) {
                put(cut->head, block.atPageBottom);
                break;
            }
            put(cut->head, false);
            block = *cut->tail;
            newPage(block);
        }
    }
    return pages;
}
