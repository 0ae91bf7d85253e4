#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

// The settings a backup carries and a restore gives back. The settings store sits
// above the clinic records and hands itself to the backup service as this, so the
// records never reach up into the settings.
class BackupSettings {
public:
    using SettingsList = QList<std::pair<QString, QString>>;

    virtual ~BackupSettings() = default;

    // The settings a backup writes, in their fixed order.
    virtual SettingsList exportSettings() const = 0;
    // Throws AppError naming the first value of `settings` that could not be imported.
    // Safe off the interface thread: a restore checks the file there.
    virtual void checkImportable(const QJsonObject& settings) const = 0;
    // Throws AppError when the settings could not be saved now: a restore checks this
    // before it replaces the records, so records and settings stay in step.
    virtual void requireWritable() const = 0;
    virtual QCoro::Task<> importSettings(QJsonObject settings) = 0;
    // The folder each manual and automatic backup is copied to; empty for none.
    virtual QString secondBackupFolder() const = 0;
    // Records when the last backup was written.
    virtual QCoro::Task<> setLastBackup(QString text) = 0;
};
