#include "features/document/PageFlow.h"

QList<PageFlow::Page> PageFlow::place(const QList<Block>& blocks) const {
    QList<Page> pages(1);
    // The height below a later page's continuation header: what every page offers at least.
    const qreal pageHeight = m_bottom - m_top - m_continuationHeader.height;
    qreal y = m_top;
    bool atTop = true; // nothing on the page yet
    bool fresh = true; // nothing on the page but its headers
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
        pages.last().append({m_continuationHeader.paint, QPointF(m_left, y)});
        y += m_continuationHeader.height;
        if (next.kind == Kind::TableRow && tableHeader)
            put(*tableHeader, false);
        fresh = true;
    };
    // What of `block` must fit for it to start on the page: a block taller than a
    // page starts with its first lines, any other whole.
    auto leading = [&](const Block& block) {
        return block.cut && block.height > pageHeight ? block.leadHeight : block.height;
    };
    // The height of each block with the blocks it keeps with, from the last block up:
    // a note of thousands of lines kept with the signature costs one pass.
    QList<qreal> chains(blocks.size());
    for (qsizetype i = blocks.size() - 1; i >= 0; --i) {
        const Block& block = blocks.at(i);
        chains[i] = block.height;
        if (block.keepWithNext && i + 1 < blocks.size())
            chains[i] += blocks.at(i + 1).spaceBefore + chains.at(i + 1);
    }
    // What must fit below the blocks on the page for block `i` to start there: the
    // whole chain it keeps with when that fits on a new page, else the block and the
    // next one alone.
    auto needed = [&](qsizetype i) {
        const Block& block = blocks.at(i);
        const qreal space = atTop ? 0 : block.spaceBefore;
        const qreal chain = chains.at(i);
        const qreal room = pageHeight - (block.kind == Kind::TableRow && tableHeader ? tableHeader->height : 0);
        if (chain <= room)
            return space + chain;
        if (block.keepWithNext && i + 1 < blocks.size())
            return space + leading(block) + blocks.at(i + 1).spaceBefore + leading(blocks.at(i + 1));
        return space + leading(block);
    };

    for (qsizetype i = 0; i < blocks.size(); ++i) {
        Block block = blocks.at(i);
        if (block.kind == Kind::TableHeader)
            tableHeader = &blocks.at(i);
        else if (block.kind == Kind::Plain)
            tableHeader = nullptr;

        if (!fresh && y + needed(i) > m_bottom)
            newPage(block);
        while (true) {
            const qreal room = m_bottom - y - (atTop ? 0 : block.spaceBefore);
            if (block.height <= room || (fresh && !block.cut)) {
                put(block, block.atPageBottom);
                break;
            }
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
