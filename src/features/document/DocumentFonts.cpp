/*
 * Loads the two faces from the application's resources, checks that Qt really resolves to them,
 * and hands out copies at the size asked for. Any failure on the way throws, so a DocumentFonts
 * from resolve holds two checked faces.
 */
#include "features/document/DocumentFonts.h"

#include "core/AppError.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

namespace {

// Registers the embedded file once per process and returns its face at `weight`.
QFont embeddedFace(const QString& file, const QString& faceName, QFont::Weight weight) {
    // Filled only after a successful load, so a file that failed is tried again on the next call.
    static QHash<QString, QString> familyOfFile;
    if (!familyOfFile.contains(file)) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            throw AppError(QStringLiteral("The font %1 (%2) could not be loaded.").arg(faceName, file));
        familyOfFile.insert(file, families.constFirst());
    }
    QFont font(familyOfFile.value(file));
    font.setWeight(weight);
    // Without merging, Qt does not borrow missing glyphs from other fonts.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::NoFontMerging));
    // Unhinted metrics: the layout is the same on every device it is painted on.
    font.setHintingPreference(QFont::PreferNoHinting);
    // This size serves the check below; regular and bold set their own.
    font.setPixelSize(12);
    const QRawFont raw = QRawFont::fromFont(font);
    // Font matching can quietly settle on another family or weight, so the face actually resolved
    // is compared with the one requested.
    if (!raw.isValid() || raw.familyName() != familyOfFile.value(file) || raw.weight() != weight)
        throw AppError(QStringLiteral("The font %1 (%2) could not be loaded.").arg(faceName, file));
    return font;
}

} // namespace

DocumentFonts DocumentFonts::resolve() {
    return DocumentFonts(embeddedFace(QStringLiteral("Cairo_400Regular.ttf"), QStringLiteral("Cairo-Regular"), QFont::Normal),
                             embeddedFace(QStringLiteral("Cairo_700Bold.ttf"), QStringLiteral("Cairo-Bold"), QFont::Bold));
}

QFont DocumentFonts::sized(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return font;
}
