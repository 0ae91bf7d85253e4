#pragma once

#include "settings/PreferenceStore.h"

#include <QSettings>

#include <memory>

// Preferences in an INI file: the platform config location, or the file named by
// TESSALORAN_SETTINGS_FILE.
class IniPreferenceStore : public PreferenceStore {
public:
    explicit IniPreferenceStore(const QString& filePath = defaultFilePath());

    static QString defaultFilePath();

    // A file that cannot be read (not INI text, a folder in its place) must not keep
    // the clinic from its records: it is moved to "<file>.unreadable-<yyyy-MM-dd_HH-mm-ss>"
    // and the store starts empty, on the defaults. AppError when it cannot be moved.
    QMap<QString, QString> readAll() override;
    QFuture<void> persist(const QString& key, const QString& value) override;
    // The file must be replaceable: no folder in its place, and a file can be made beside it.
    void requireWritable() const override;
    QString setAsidePath() const override { return m_setAsidePath; }

private:
    void setAside();

    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;
    QString m_setAsidePath;
};
