#pragma once

#include "settings/PreferenceStore.h"

// Preferences held only in memory: the screenshot mode renders with chosen
// settings without touching the stored ones, and tests start from a known store.
class MemoryPreferenceStore : public PreferenceStore {
public:
    explicit MemoryPreferenceStore(QMap<QString, QString> values = {}) : m_values(std::move(values)) {}

    QMap<QString, QString> readAll() override { return m_values; }
    QFuture<void> persist(const QString& key, const QString& value) override;

    const QMap<QString, QString>& values() const { return m_values; }

private:
    QMap<QString, QString> m_values;
};
