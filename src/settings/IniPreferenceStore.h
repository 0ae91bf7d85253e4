#pragma once

#include "settings/PreferenceStore.h"

#include <QSettings>

// Preferences in an INI file: the platform config location, or the file named by
// TESSALORAN_SETTINGS_FILE.
class IniPreferenceStore : public PreferenceStore {
public:
    explicit IniPreferenceStore(const QString& filePath = defaultFilePath());

    static QString defaultFilePath();

    QMap<QString, QString> readAll() override;
    QFuture<void> persist(const QString& key, const QString& value) override;

private:
    QSettings m_settings;
};
