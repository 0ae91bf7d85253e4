/*
 * Collects what a finished backup left undone into one text. Each of the two optional reasons adds
 * a labelled line, and with neither the join gives an empty string, which callers test to decide
 * whether to show a bar.
 */
#include "features/backup/BackupNotes.h"

#include "i18n/Language.h"

namespace BackupNotes {

QString warningText(const BackupService::CreatedBackup& created) {
    QStringList lines;
    if (created.warning)
        lines.append(Language::pickText(QStringLiteral("تنبيه النسخ الاحتياطي:"), QStringLiteral("Backup warning:")) + u' '
                     + *created.warning);
    if (created.copyFailure)
        lines.append(Language::pickText(QStringLiteral("لم تُنسخ النسخة الاحتياطية إلى المجلد الثاني:"),
                                        QStringLiteral("The copy to the second folder was not made:"))
                     + u' ' + *created.copyFailure);
    return lines.join(u'\n');
}

} // namespace BackupNotes
