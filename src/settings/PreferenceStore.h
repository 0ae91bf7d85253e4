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
};
