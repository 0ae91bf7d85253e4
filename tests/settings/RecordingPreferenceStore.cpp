/*
 * Answers each write through a promise that the mode finishes, holds or fails. The key is recorded
 * before the mode is looked at, so failed writes are listed too.
 */
#include "settings/RecordingPreferenceStore.h"

#include "core/AppError.h"

QFuture<void> RecordingPreferenceStore::persist(const QString& key, const QString& value) {
    writtenKeys.append(key);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    switch (m_mode) {
    case Mode::Immediate:
        m_values.insert(key, value);
        promise->finish();
        break;
    case Mode::Deferred:
        // The value is readable at once; only the promise waits for releasePending().
        m_values.insert(key, value);
        m_pending.append(promise);
        break;
    case Mode::Failing:
        promise->setException(AppError(QStringLiteral("disk full")));
        promise->finish();
        break;
    }
    return promise->future();
}

void RecordingPreferenceStore::releasePending() {
    for (const auto& promise : std::as_const(m_pending))
        promise->finish();
    m_pending.clear();
}
