/*
 * Builds the line that tells the user which restore point to restore to undo a replacement, with
 * the path in native separators between a pair of isolating marks.
 */
#include "features/backup/RestorePointText.h"

#include "i18n/Language.h"

#include <QDir>

namespace RestorePointText {

QString where(const QString& path) {
    return Language::pickText(QStringLiteral("للتراجع، استعد نقطة الاستعادة:"), QStringLiteral("To undo, restore the restore point:"))
           + u' ' + QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069);
}

} // namespace RestorePointText
