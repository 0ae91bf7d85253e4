/*
 * Words the message about rows left out of a read; only a count of 1 takes the singular.
 */
#include "data/Records.h"

QString unreadableRecordsText(qsizetype count, const QString& noun) {
    const QString record = noun.isEmpty() ? QStringLiteral("record") : noun + QStringLiteral(" record");
    return count == 1 ? QStringLiteral("1 %1 could not be read").arg(record)
                      : QStringLiteral("%1 %2s could not be read").arg(count).arg(record);
}
