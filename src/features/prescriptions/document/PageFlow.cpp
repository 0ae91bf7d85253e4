#include "features/prescriptions/document/PageFlow.h"

QList<PageFlow::Page> PageFlow::place(const QList<Block>& blocks, qreal lastPageReserve) const {
    QList<Page> pages(1);
    qreal y = m_top;
    bool atTop = true;
    const Block* tableHeader = nullptr;
    auto put = [&](const Block& block) {
        if (!atTop)
            y += block.spaceBefore;
        pages.last().append({block.paint, QPointF(m_left, y)});
        y += block.height;
        atTop = false;
    };
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks.at(i);
        if (block.kind == Kind::TableHeader)
            tableHeader = &block;
        else if (block.kind == Kind::Plain)
            tableHeader = nullptr;

        qreal needed = (atTop ? 0 : block.spaceBefore) + block.height;
        for (qsizetype next = i; blocks.at(next).keepWithNext && next + 1 < blocks.size(); ++next)
            needed += blocks.at(next + 1).spaceBefore + blocks.at(next + 1).height;
        if (!atTop && y + needed > m_bottom) {
            pages.append(Page());
            y = m_top;
            atTop = true;
            if (block.kind == Kind::TableRow && tableHeader)
                put(*tableHeader);
        }
        put(block);
    }
    if (y + lastPageReserve > m_bottom && !atTop)
        pages.append(Page());
    return pages;
}
