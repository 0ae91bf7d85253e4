/*
 * Supplies the single thread that read results are converted on and the wording for rows left out.
 */
#include "data/RowConversion.h"

namespace RowConversion {

QThreadPool& thread() {
    // Made on first use and never deleted, so no pool destructor waits for tasks at exit.
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        return threads;
    }();
    return *pool;
}

QString skippedText(qsizetype skipped, const QString& noun) {
    const QString record = noun.isEmpty() ? QStringLiteral("record") : noun + QStringLiteral(" record");
    return skipped == 1 ? QStringLiteral("1 %1 could not be read").arg(record)
                        : QStringLiteral("%1 %2s could not be read").arg(skipped).arg(record);
}

} // namespace RowConversion
