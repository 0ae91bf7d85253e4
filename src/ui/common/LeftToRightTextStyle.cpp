/*
 * Sets the painter left to right for one base-style text call, then restores the direction it had,
 * because the painter belongs to the caller.
 */
#include "ui/common/LeftToRightTextStyle.h"

#include <QPainter>

void LeftToRightTextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                        bool enabled, const QString& text, QPalette::ColorRole textRole) const {
    const Qt::LayoutDirection before = painter->layoutDirection();
    painter->setLayoutDirection(Qt::LeftToRight);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    painter->setLayoutDirection(before);
}
