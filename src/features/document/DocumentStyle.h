#pragma once

#include <QColor>
#include <QSize>
#include <QSizeF>

// Page geometry and the colours every printed document shares, in points of a
// 72-per-inch A4 page.
namespace DocumentStyle {

inline constexpr QSizeF pageSize{595.2756, 841.8898};
inline constexpr qreal margin = 40;
inline constexpr qreal contentWidth = pageSize.width() - 2 * margin;

// Images are kept at this resolution of the box they fill: sharp on paper, small in the file.
inline constexpr qreal imageDpi = 300;
inline QSize imagePixels(const QSizeF& box) { return (box * imageDpi / 72).toSize(); }

inline const QColor accent{0x1A, 0x73, 0xE8};
inline const QColor secondaryText{0x75, 0x75, 0x75};
inline const QColor pageNumber{0x9E, 0x9E, 0x9E};
inline const QColor footerLine{0xBD, 0xBD, 0xBD};

} // namespace DocumentStyle
