/*
 * Stores each written value in the map and completes at once.
 */
#include "settings/MemoryPreferenceStore.h"

#include <QFuture>

QFuture<void> MemoryPreferenceStore::persist(const QString& key, const QString& value) {
    m_values.insert(key, value);
    return QtFuture::makeReadyFuture();
}
