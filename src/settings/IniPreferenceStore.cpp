#include "settings/IniPreferenceStore.h"

#include "app/AppError.h"

#include <QDir>
#include <QStandardPaths>
#include <QFuture>

IniPreferenceStore::IniPreferenceStore(const QString& filePath) : m_settings(filePath, QSettings::IniFormat) {}

QString IniPreferenceStore::defaultFilePath() {
    const QString overridden = qEnvironmentVariable("TESSALORAN_SETTINGS_FILE");
    if (!overridden.isEmpty())
        return overridden;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings.ini"));
}

QMap<QString, QString> IniPreferenceStore::readAll() {
    if (m_settings.status() != QSettings::NoError) {
        throw AppError(QStringLiteral("The settings file %1 cannot be read").arg(m_settings.fileName()));
    }
    QMap<QString, QString> values;
    // Every stored value is text; anything else a hand edit left behind reads as its text form.
    for (const QString& key : m_settings.allKeys())
        values.insert(key, m_settings.value(key).toString());
    return values;
}

QFuture<void> IniPreferenceStore::persist(const QString& key, const QString& value) {
    m_settings.setValue(key, value);
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError) {
        return QtFuture::makeExceptionalFuture(
            AppError(QStringLiteral("Could not save the settings file %1").arg(m_settings.fileName())));
    }
    return QtFuture::makeReadyFuture();
}
