#pragma once

#include "features/document/DocumentStyle.h"

#include <QColor>
#include <QSizeF>

// The boxes and colours of the printed prescription beyond those every document
// shares, in points of a 72-per-inch A4 page.
namespace PrescriptionStyle {

inline constexpr QSizeF logoBox{80, 80};
inline constexpr QSizeF signatureBox{80, 40};

inline const QColor patientBox{0xF1, 0xF5, 0xF9};
inline const QColor patientLabel{0x61, 0x61, 0x61};
inline const QColor signatureLine{0x9E, 0x9E, 0x9E};

} // namespace PrescriptionStyle
