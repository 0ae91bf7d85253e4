#pragma once

#include "data/BackupSettings.h"
#include "settings/PreferenceStore.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <memory>
#include <utility>

// The settings store: typed reads from memory with their defaults, writes that
// update memory at once, persist, and then notify. Each property has its own
// signal, so a theme change re-evaluates no text binding and a language change
// no colour.
class AppServices : public QObject, public BackupSettings {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString clinicName READ clinicName NOTIFY clinicNameChanged)
    Q_PROPERTY(QString doctorName READ doctorName NOTIFY doctorNameChanged)
    Q_PROPERTY(QString clinicPhone READ clinicPhone NOTIFY clinicPhoneChanged)
    Q_PROPERTY(QString clinicAddress READ clinicAddress NOTIFY clinicAddressChanged)
    Q_PROPERTY(QString whatsappCountryCode READ whatsappCountryCode NOTIFY whatsappCountryCodeChanged)
    Q_PROPERTY(QString clinicEmail READ clinicEmail NOTIFY clinicEmailChanged)
    Q_PROPERTY(QString doctorSpecialty READ doctorSpecialty NOTIFY doctorSpecialtyChanged)
    Q_PROPERTY(QString clinicLogo READ clinicLogo NOTIFY clinicLogoChanged)
    Q_PROPERTY(QString doctorSignature READ doctorSignature NOTIFY doctorSignatureChanged)
    Q_PROPERTY(QString lastBackup READ lastBackup NOTIFY lastBackupChanged)
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(bool arabic READ isArabic NOTIFY arabicChanged)
    Q_PROPERTY(ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(int textScale READ textScale NOTIFY textScaleChanged)
    Q_PROPERTY(bool automaticBackups READ automaticBackups NOTIFY automaticBackupsChanged)
    Q_PROPERTY(QString secondBackupFolder READ secondBackupFolder NOTIFY secondBackupFolderChanged)

public:
    enum class ThemeMode { Light, Dark, System };
    Q_ENUM(ThemeMode)

    static AppServices& instance();
    static AppServices* create(QQmlEngine*, QJSEngine*);

    // Reads every stored value into memory; from here on reads never wait.
    // Opening again (tests, screenshots) replaces the store and notifies the
    // properties whose values differ.
    void open(std::unique_ptr<PreferenceStore> store);
    bool isOpen() const { return m_store != nullptr; }
    // Where opening moved an unreadable settings file before starting on the
    // defaults; empty when the stored settings were read.
    QString setAsideSettingsFile() const { return m_store ? m_store->setAsidePath() : QString(); }
    // Throws AppError when the settings could not be saved now: a restore checks
    // this before it replaces the records, so records and settings stay in step.
    void requireWritable() const override;

    QString clinicName() const;
    QString doctorName() const;
    QString clinicPhone() const;
    QString clinicAddress() const;
    // The calling code put in front of local phone numbers in WhatsApp links: the
    // stored digits (any script, as Latin digits), "20" when none are stored.
    QString whatsappCountryCode() const;
    QString clinicEmail() const;
    QString doctorSpecialty() const;
    QString clinicLogo() const;
    QString doctorSignature() const;
    QString lastBackup() const;
    QString locale() const;
    bool isArabic() const;
    ThemeMode themeMode() const;
    // The size of the interface's texts in percent of their normal size: one of
    // textScales(); anything else stored reads as 100.
    int textScale() const;
    Q_INVOKABLE QList<int> textScales() const;
    // Whether a backup is written by itself once a day; on unless turned off.
    bool automaticBackups() const;
    // The folder every manual and automatic backup is copied to; empty for none.
    QString secondBackupFolder() const override;

    // The eight exported settings, in their fixed order.
    SettingsList exportSettings() const override;

    QCoro::Task<> setClinicName(QString value);
    QCoro::Task<> setDoctorName(QString value);
    QCoro::Task<> setClinicPhone(QString value);
    QCoro::Task<> setClinicAddress(QString value);
    // Stores the digits of `value` only (Latin); empty stores the default back.
    QCoro::Task<> setWhatsappCountryCode(QString value);
    QCoro::Task<> setClinicEmail(QString value);
    QCoro::Task<> setDoctorSpecialty(QString value);
    QCoro::Task<> setClinicLogo(QString path);
    QCoro::Task<> setDoctorSignature(QString path);
    QCoro::Task<> setLastBackup(QString text) override;
    QCoro::Task<> setLocale(QString code);
    QCoro::Task<> setThemeMode(ThemeMode mode);
    // A percent that is not one of textScales() stores 100.
    QCoro::Task<> setTextScale(int percent);
    QCoro::Task<> setAutomaticBackups(bool on);
    QCoro::Task<> setSecondBackupFolder(QString path);

    // The seven keys a restore imports, in their fixed order ("theme_mode" is
    // exported but never imported).
    static const QStringList& importedKeys();
    // Throws AppError naming the first importable key present in `settings` whose value is not text.
    static void requireImportable(const QJsonObject& settings);
    void checkImportable(const QJsonObject& settings) const override { requireImportable(settings); }

    // Writes the importable keys present in `settings`, in their fixed order, each
    // awaited before the next. A value that is not text stops the import there.
    QCoro::Task<> importSettings(QJsonObject settings) override;

    // Entry points for screens that start a write without waiting for it.
    Q_INVOKABLE void changeLocale(const QString& code);
    Q_INVOKABLE void changeThemeMode(AppServices::ThemeMode mode);
    Q_INVOKABLE void changeTextScale(int percent);
    Q_INVOKABLE void changeAutomaticBackups(bool on);
    Q_INVOKABLE void changeSecondBackupFolder(const QString& path);

signals:
    // Each emitted after a write has been persisted (or on open) when what its
    // property reads differs from what was last announced; never for another key.
    void clinicNameChanged();
    void doctorNameChanged();
    void clinicPhoneChanged();
    void clinicAddressChanged();
    void whatsappCountryCodeChanged();
    void clinicEmailChanged();
    void doctorSpecialtyChanged();
    void clinicLogoChanged();
    void doctorSignatureChanged();
    void lastBackupChanged();
    void localeChanged();
    void arabicChanged();
    void themeModeChanged();
    void textScaleChanged();
    void automaticBackupsChanged();
    void secondBackupFolderChanged();

private:
    AppServices() = default;

    static void requireImportable(const QJsonObject& settings, const QString& key);
    QString text(const QString& key, const QString& fallback) const;
    QCoro::Task<> write(QString key, QString value);
    // Emits the signal of every property fed by `key` whose value differs from
    // the one it last announced.
    void announce(const QString& key);

    std::unique_ptr<PreferenceStore> m_store;
    QMap<QString, QString> m_values;
    QHash<QByteArray, QVariant> m_announced; // by property name
};
