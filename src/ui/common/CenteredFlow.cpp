/*
 * Collects visible children into a row until the next one would pass the width, then places that
 * row and starts another. Changes to children, spacing, direction or width only request a layout
 * through polish(), so several changes before a frame share one updatePolish() pass. That pass
 * also reports the space used as the implicit size.
 */
#include "ui/common/CenteredFlow.h"

CenteredFlow::CenteredFlow(QQuickItem* parent) : QQuickItem(parent) {}

void CenteredFlow::setSpacing(qreal spacing) {
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    polish();
    emit spacingChanged();
}

void CenteredFlow::setLayoutDirection(Qt::LayoutDirection direction) {
    if (direction == m_layoutDirection)
        return;
    m_layoutDirection = direction;
    polish();
    emit layoutDirectionChanged();
}

void CenteredFlow::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        QQuickItem* child = data.item;
        // Only implicit sizes are watched, since updatePolish() sets the actual size from them
        // itself.
        connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void CenteredFlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height has no part in the wrapping, so a change of height alone needs no new layout.
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        polish();
}

void CenteredFlow::updatePolish() {
    QList<QQuickItem*> row;
    qreal rowWidth = 0;
    qreal rowHeight = 0;
    qreal y = 0;
    qreal widest = 0;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible())
            continue;
        child->setSize(QSizeF(child->implicitWidth(), child->implicitHeight()));
        const qreal grown = row.isEmpty() ? child->width() : rowWidth + m_spacing + child->width();
        // With width 100, spacing 10 and children of 40, 40 and 30, the row grows to 40, then 90,
        // and 130 wraps. The first child of a row is taken even when it is wider than the item.
        if (!row.isEmpty() && grown > width()) {
            placeRow(row, rowWidth, y, rowHeight);
            widest = qMax(widest, rowWidth);
            y += rowHeight + m_spacing;
            row.clear();
            rowWidth = child->width();
            rowHeight = child->height();
        } else {
            rowWidth = grown;
            rowHeight = qMax(rowHeight, child->height());
        }
        row.append(child);
    }
    if (!row.isEmpty()) {
        placeRow(row, rowWidth, y, rowHeight);
        widest = qMax(widest, rowWidth);
        y += rowHeight;
    }
    // No spacing follows the last row, and with no visible child the size is 0 by 0.
    setImplicitSize(widest, y);
}

void CenteredFlow::placeRow(const QList<QQuickItem*>& row, qreal rowWidth, qreal y, qreal height) {
    const bool rightToLeft = m_layoutDirection == Qt::RightToLeft;
    qreal x = (width() - rowWidth) / 2;
    for (qsizetype i = 0; i < row.size(); ++i) {
        // Right to left, the row is walked backwards, so its first child lands rightmost.
        QQuickItem* child = row[rightToLeft ? row.size() - 1 - i : i];
        child->setPosition(QPointF(x, y + (height - child->height()) / 2));
        x += child->width() + m_spacing;
    }
}
