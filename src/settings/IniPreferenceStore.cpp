/*
 * Keeps preferences as text in an INI file through a single QSettings object. Reading checks that
 * object's status first and, on an error, renames the file away and reopens the same path. A write
 * sets one key, syncs at once and reports the resulting status as a ready or failed future. The
 * writability check changes no setting: it looks at the path and its folder and tries a throwaway
 * file there.
 */
#include "settings/IniPreferenceStore.h"

#include "core/AppError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString savingFailure(const QString& file, const QString& reason) {
    return QStringLiteral("Could not save the settings file %1: %2").arg(QDir::toNativeSeparators(file), reason);
}

} // namespace

IniPreferenceStore::IniPreferenceStore(const QString& filePath)
    : m_filePath(filePath), m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

QString IniPreferenceStore::defaultFilePath() {
    const QString overridden = qEnvironmentVariable("TESSALORAN_SETTINGS_FILE");
    if (!overridden.isEmpty())
        return overridden;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings.ini"));
}

void IniPreferenceStore::setAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString target = m_filePath + QStringLiteral(".unreadable-") + stamp;
    // The stamp resolves to one second, so a name already taken gets "-2", then "-3", until a free
    // one is found.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_filePath + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    // QSettings writes unsaved changes when it is destroyed, so it goes before the rename;
    // afterwards it could recreate a file at the old path.
    m_settings.reset();
    // QDir::rename moves a folder as well as a file.
    if (!QDir().rename(m_filePath, target)) {
        // Reopened before throwing, because readAll and persist use m_settings without a null
        // check.
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        throw AppError(QStringLiteral("The settings file %1 cannot be read, and it could not be moved aside")
                           .arg(QDir::toNativeSeparators(m_filePath)));
    }
    m_setAsidePath = target;
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
}

QMap<QString, QString> IniPreferenceStore::readAll() {
    if (m_settings->status() != QSettings::NoError)
        setAside();
    QMap<QString, QString> values;
    // Every stored value is text; anything else a hand edit left behind reads as its text form.
    for (const QString& key : m_settings->allKeys())
        values.insert(key, m_settings->value(key).toString());
    return values;
}

QFuture<void> IniPreferenceStore::persist(const QString& key, const QString& value) {
    m_settings->setValue(key, value);
    // Writes now instead of from the event loop later, so the status below covers this value.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        return QtFuture::makeExceptionalFuture(
            AppError(QStringLiteral("Could not save the settings file %1").arg(QDir::toNativeSeparators(m_filePath))));
    }
    return QtFuture::makeReadyFuture();
}

void IniPreferenceStore::requireWritable() const {
    const QFileInfo file(m_filePath);
    // A missing file passes, since a save creates it.
    if (file.exists() && !file.isFile())
        throw AppError(savingFailure(m_filePath, QStringLiteral("a folder is in its place")));
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder))
        throw AppError(savingFailure(m_filePath, QStringLiteral("its folder cannot be created")));
    // The file is saved by writing a new one beside it and renaming it over the old.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".settings-XXXXXX")));
    // Opening creates the file, and the QTemporaryFile removes it again when it leaves scope.
    if (!probe.open())
        throw AppError(savingFailure(m_filePath, probe.errorString()));
}
