#include "features/backup/BackupNotes.h"

#include "i18n/Language.h"

namespace BackupNotes {

QString warningText(const BackupService::CreatedBackup& created) {
    QStringList lines;
    if (created.warning)
        lines.append(Language::pickText(QStringLiteral("تنبيه النسخ الاحتياطي:"), QStringLiteral("Backup warning:")) + u' '
                     + *created.warning);
    return lines.join(u'\n');
}

} // namespace BackupNotes
