#pragma once

#include <QFuture>
#include <QMap>
#include <QString>

// The key-value store behind AppServices. Opening reads every value into memory;
// a write persists one key and completes (or fails) when it is durable.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual QMap<QString, QString> readAll() = 0;
    virtual QFuture<void> persist(const QString& key, const QString& value) = 0;

    // Throws AppError when a write could not be persisted now, so a caller can find
    // out before it changes anything else that must stay in step with the settings.
    virtual void requireWritable() const {}
    // Where readAll moved a store it could not read before starting empty; empty
    // when the store was read as it was.
    virtual QString setAsidePath() const { return {}; }
};
