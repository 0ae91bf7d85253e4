#pragma once

#include <QString>

// The embedded typefaces: Cairo for every text, Material Icons for the glyphs.
namespace FontLibrary {

inline const QString textFamily = QStringLiteral("Cairo");

// Registers every embedded font and makes Cairo the application font.
// Throws AppError when a font cannot be loaded.
void load();

} // namespace FontLibrary
