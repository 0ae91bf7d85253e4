/*
 * Registers the TrueType fonts embedded as resources, then sets the application's default font,
 * throwing at the first font that fails.
 */
#include "ui/FontLibrary.h"

#include "core/AppError.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace FontLibrary {

void load() {
    const QDir folder(QStringLiteral(":/fonts"));
    const QStringList files = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    if (files.isEmpty())
        throw AppError(QStringLiteral("The application fonts are missing from this build."));
    for (const QString& file : files) {
        // Qt returns -1 for a font it cannot load.
        if (QFontDatabase::addApplicationFont(folder.filePath(file)) < 0)
            throw AppError(QStringLiteral("The font %1 could not be loaded.").arg(file));
    }
    QFont font(textFamily);
    // A pixel size, unlike a point size, does not vary with the screen's logical DPI.
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}

} // namespace FontLibrary
