#pragma once

#include <QColor>
#include <QSize>
#include <QSizeF>

// Page geometry and colours of the printed prescription, in points of a
// 72-per-inch A4 page.
namespace PrescriptionStyle {

inline constexpr QSizeF pageSize{595.2756, 841.8898};
inline constexpr qreal margin = 40;
inline constexpr qreal contentWidth = pageSize.width() - 2 * margin;

inline constexpr QSizeF logoBox{80, 80};
inline constexpr QSizeF signatureBox{80, 40};
// Images are kept at this resolution of the box they fill: sharp on paper, small in the file.
inline constexpr qreal imageDpi = 300;
inline QSize imagePixels(const QSizeF& box) { return (box * imageDpi / 72).toSize(); }

inline const QColor accent{0x1A, 0x73, 0xE8};
inline const QColor patientBox{0xF1, 0xF5, 0xF9};
inline const QColor secondaryText{0x75, 0x75, 0x75};
inline const QColor patientLabel{0x61, 0x61, 0x61};
inline const QColor signatureLine{0x9E, 0x9E, 0x9E};
inline const QColor footerLine{0xBD, 0xBD, 0xBD};

} // namespace PrescriptionStyle
