#pragma once

#include "settings/PreferenceStore.h"

#include <QList>
#include <QPromise>

#include <memory>

// A preference store that records the order of writes and can hold each persist
// open (to look between "in memory" and "durable") or fail it.
class RecordingPreferenceStore : public PreferenceStore {
public:
    enum class Mode { Immediate, Deferred, Failing };

    explicit RecordingPreferenceStore(QMap<QString, QString> values = {}, Mode mode = Mode::Immediate)
        : m_values(std::move(values)), m_mode(mode) {}

    QMap<QString, QString> readAll() override { return m_values; }
    QFuture<void> persist(const QString& key, const QString& value) override;

    // Completes every persist held open so far.
    void releasePending();
    // For the writes from here on.
    void setMode(Mode mode) { m_mode = mode; }

    QStringList writtenKeys;

private:
    QMap<QString, QString> m_values;
    Mode m_mode;
    QList<std::shared_ptr<QPromise<void>>> m_pending;
};
