/*
 * Holds the settings as texts in m_values, a copy in memory of what the preference store contains,
 * and gives them out as typed properties with defaults. open() must come before any read or write,
 * which the assertions check. Every setter ends in write(), which updates the copy, then the
 * store, and then calls announce() to signal the properties whose value really changed. The
 * change… methods start the same setters without waiting for them.
 */
#include "settings/AppServices.h"

#include "core/AppError.h"

#include <QCoroFuture>
#include <QJsonValue>
#include <QMetaProperty>

namespace {

// These texts are the keys in the store: a renamed one would no longer find the value saved under
// the old name.
const QString kClinicName = QStringLiteral("clinic_name");
const QString kDoctorName = QStringLiteral("doctor_name");
const QString kClinicPhone = QStringLiteral("clinic_phone");
const QString kClinicAddress = QStringLiteral("clinic_address");
const QString kWhatsappCountryCode = QStringLiteral("whatsapp_country_code");
// A default value, not a key.
const QString kDefaultCountryCode = QStringLiteral("20");
const QString kClinicEmail = QStringLiteral("clinic_email");
const QString kDoctorSpecialty = QStringLiteral("doctor_specialty");
const QString kThemeMode = QStringLiteral("theme_mode");
const QString kLocale = QStringLiteral("locale");
const QString kClinicLogo = QStringLiteral("clinic_logo");
const QString kDoctorSignature = QStringLiteral("doctor_signature");
const QString kLastBackup = QStringLiteral("last_backup");
const QString kTextScale = QStringLiteral("text_scale");
const QString kAutomaticBackups = QStringLiteral("automatic_backups");
const QString kSecondBackupFolder = QStringLiteral("second_backup_folder");
constexpr int kNormalTextScale = 100;

// The stored key behind each property; the locale feeds two.
struct KeyedProperty {
    QString key;
    const char* property;
};
// announce() finds the properties of a key here, so a new setting needs a row to get its change
// signal. The names are looked up in the meta-object at run time and must match the declared
// properties exactly.
const KeyedProperty kKeyedProperties[] = {
    {kClinicName, "clinicName"},
    {kDoctorName, "doctorName"},
    {kClinicPhone, "clinicPhone"},
    {kClinicAddress, "clinicAddress"},
    {kWhatsappCountryCode, "whatsappCountryCode"},
    {kClinicEmail, "clinicEmail"},
    {kDoctorSpecialty, "doctorSpecialty"},
    {kClinicLogo, "clinicLogo"},
    {kDoctorSignature, "doctorSignature"},
    {kLastBackup, "lastBackup"},
    {kLocale, "locale"},
    {kLocale, "arabic"},
    {kThemeMode, "themeMode"},
    {kTextScale, "textScale"},
    {kAutomaticBackups, "automaticBackups"},
    {kSecondBackupFolder, "secondBackupFolder"},
};

// A failed write must not leave a coroutine's exception unobserved and silent.
QCoro::Task<> runDetached(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception& error) {
        qWarning("Settings write failed: %s", error.what());
    }
}

// Decimal digits of any script as Latin digits, without the "00" of an
// international prefix; everything else dropped.
QString countryCodeDigits(const QString& text) {
    QString digits;
    for (const QChar character : text) {
        // A zero is dropped only while nothing has been kept yet: "+0020" gives "20", and "000"
        // gives an empty text, for which the callers use the default.
        if (character.isDigit() && !(digits.isEmpty() && character.digitValue() == 0))
            digits.append(QChar(u'0' + character.digitValue()));
    }
    return digits;
}

} // namespace

AppServices& AppServices::instance() {
    // Made on first use and held by a plain pointer, so it is not destroyed with the static
    // objects at exit.
    static AppServices* services = new AppServices;
    return *services;
}

AppServices* AppServices::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take the singleton as its own and delete it on shutdown,
    // while C++ code still uses it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void AppServices::open(std::unique_ptr<PreferenceStore> store) {
    // Read before the store is taken over: if reading throws, m_store keeps its former value.
    m_values = store->readAll();
    m_store = std::move(store);
    // Runs once all values are loaded, so a handler that reads another setting finds it in place.
    // The locale key comes up twice here; the second pass finds nothing changed and stays silent.
    for (const KeyedProperty& keyed : kKeyedProperties)
        announce(keyed.key);
}

// Goes through the whole table, since a key can feed several properties: "ar" to "en" signals both
// locale and arabic, but "en" to "fr" only locale.
void AppServices::announce(const QString& key) {
    for (const KeyedProperty& keyed : kKeyedProperties) {
        if (keyed.key != key)
            continue;
        const QMetaProperty property =
            staticMetaObject.property(staticMetaObject.indexOfProperty(keyed.property));
        const QVariant value = property.read(this);
        const auto announced = m_announced.constFind(keyed.property);
        // Compares what the getter returns, not the stored text: writing "system" where no theme
        // mode was stored changes nothing to see and sends no signal.
        if (announced != m_announced.cend() && *announced == value)
            continue;
        // Noted before the signal, so that a handler which leads back here does not announce the
        // same value again.
        m_announced.insert(keyed.property, value);
        property.notifySignal().invoke(this);
    }
}

void AppServices::requireWritable() const {
    Q_ASSERT_X(m_store, "AppServices", "settings checked before the preference store was opened");
    m_store->requireWritable();
}

// The fallback stands in for a missing key only; a text stored as empty is returned empty.
QString AppServices::text(const QString& key, const QString& fallback) const {
    Q_ASSERT_X(m_store, "AppServices", "settings read before the preference store was opened");
    const auto found = m_values.constFind(key);
    return found == m_values.cend() ? fallback : *found;
}

QString AppServices::clinicName() const { return text(kClinicName, QStringLiteral("My Clinic")); }
QString AppServices::doctorName() const { return text(kDoctorName, QStringLiteral("Dr. ")); }
QString AppServices::clinicPhone() const { return text(kClinicPhone, {}); }
QString AppServices::clinicAddress() const { return text(kClinicAddress, {}); }
QString AppServices::whatsappCountryCode() const {
    // Cleaned on reading as well as on writing, so a store holding "+20" still yields "20".
    const QString digits = countryCodeDigits(text(kWhatsappCountryCode, kDefaultCountryCode));
    return digits.isEmpty() ? kDefaultCountryCode : digits;
}
QString AppServices::clinicEmail() const { return text(kClinicEmail, {}); }
QString AppServices::doctorSpecialty() const { return text(kDoctorSpecialty, {}); }
QString AppServices::clinicLogo() const { return text(kClinicLogo, {}); }
QString AppServices::doctorSignature() const { return text(kDoctorSignature, {}); }
QString AppServices::lastBackup() const { return text(kLastBackup, QStringLiteral("Never")); }
QString AppServices::locale() const { return text(kLocale, QStringLiteral("ar")); }
bool AppServices::isArabic() const { return locale() == QLatin1String("ar"); }

// Any stored text other than "dark" or "light" counts as the system mode.
AppServices::ThemeMode AppServices::themeMode() const {
    const QString stored = text(kThemeMode, QStringLiteral("system"));
    if (stored == QLatin1String("dark"))
        return ThemeMode::Dark;
    if (stored == QLatin1String("light"))
        return ThemeMode::Light;
    return ThemeMode::System;
}

QList<int> AppServices::textScales() const { return {kNormalTextScale, 115, 130}; }

int AppServices::textScale() const {
    // A missing or non-numeric text becomes 0, which is not an offered scale, so it ends as 100,
    // just as a stored 120 does.
    const int stored = text(kTextScale, {}).toInt();
    return textScales().contains(stored) ? stored : kNormalTextScale;
}

// On unless "off" is stored, so a clinic that never touched the setting has backups on.
bool AppServices::automaticBackups() const { return text(kAutomaticBackups, {}) != QLatin1String("off"); }
QString AppServices::secondBackupFolder() const { return text(kSecondBackupFolder, {}); }

// Values come through the getters, so a setting never stored is exported as its default, such as
// "My Clinic". The theme mode goes out as its stored text, not as the enum.
AppServices::SettingsList AppServices::exportSettings() const {
    return {
        {kClinicName, clinicName()},
        {kDoctorName, doctorName()},
        {kClinicPhone, clinicPhone()},
        {kClinicAddress, clinicAddress()},
        {kClinicEmail, clinicEmail()},
        {kDoctorSpecialty, doctorSpecialty()},
        {kThemeMode, text(kThemeMode, QStringLiteral("system"))},
        {kLocale, locale()},
    };
}

// Key and value are taken by value, as they must outlive the suspension while the store writes.
QCoro::Task<> AppServices::write(QString key, QString value) {
    Q_ASSERT_X(m_store, "AppServices", "settings written before the preference store was opened");
    // Changed before the await, so a read during the write already sees the new value. The signal
    // follows only once the store is done; an exception from persist() skips it.
    m_values.insert(key, value);
    co_await m_store->persist(key, value);
    announce(key);
}

QCoro::Task<> AppServices::setClinicName(QString value) { return write(kClinicName, std::move(value)); }
QCoro::Task<> AppServices::setDoctorName(QString value) { return write(kDoctorName, std::move(value)); }
QCoro::Task<> AppServices::setClinicPhone(QString value) { return write(kClinicPhone, std::move(value)); }
QCoro::Task<> AppServices::setClinicAddress(QString value) { return write(kClinicAddress, std::move(value)); }
QCoro::Task<> AppServices::setWhatsappCountryCode(QString value) {
    const QString digits = countryCodeDigits(value);
    // An input without usable digits is stored as "20", never as an empty code.
    return write(kWhatsappCountryCode, digits.isEmpty() ? kDefaultCountryCode : digits);
}
QCoro::Task<> AppServices::setClinicEmail(QString value) { return write(kClinicEmail, std::move(value)); }
QCoro::Task<> AppServices::setDoctorSpecialty(QString value) { return write(kDoctorSpecialty, std::move(value)); }
QCoro::Task<> AppServices::setClinicLogo(QString path) { return write(kClinicLogo, std::move(path)); }
QCoro::Task<> AppServices::setDoctorSignature(QString path) { return write(kDoctorSignature, std::move(path)); }
QCoro::Task<> AppServices::setLastBackup(QString text) { return write(kLastBackup, std::move(text)); }
QCoro::Task<> AppServices::setLocale(QString code) { return write(kLocale, std::move(code)); }

// The three texts must stay the ones themeMode() compares with and exportSettings() falls back to.
QCoro::Task<> AppServices::setThemeMode(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::Light:
        return write(kThemeMode, QStringLiteral("light"));
    case ThemeMode::Dark:
        return write(kThemeMode, QStringLiteral("dark"));
    case ThemeMode::System:
        break;
    }
    return write(kThemeMode, QStringLiteral("system"));
}

QCoro::Task<> AppServices::setTextScale(int percent) {
    // A percentage not on offer is replaced rather than refused: 120 is stored as "100".
    return write(kTextScale, QString::number(textScales().contains(percent) ? percent : kNormalTextScale));
}

QCoro::Task<> AppServices::setAutomaticBackups(bool on) {
    return write(kAutomaticBackups, on ? QStringLiteral("on") : QStringLiteral("off"));
}
QCoro::Task<> AppServices::setSecondBackupFolder(QString path) { return write(kSecondBackupFolder, std::move(path)); }

// The settings taken from an import. The theme mode is exported but not listed here, so one found
// in the imported object is ignored.
const QStringList& AppServices::importedKeys() {
    static const QStringList keys = {kClinicName,  kDoctorName,      kClinicPhone, kClinicAddress,
                                     kClinicEmail, kDoctorSpecialty, kLocale};
    return keys;
}

void AppServices::requireImportable(const QJsonObject& settings, const QString& key) {
    // A missing key passes; a key that is present with a number, an object or null throws.
    if (settings.contains(key) && !settings.value(key).isString())
        throw AppError(QStringLiteral("Setting \"%1\" must be text").arg(key));
}

// Checks the listed keys without writing, so a caller can refuse a bad object before anything
// changes.
void AppServices::requireImportable(const QJsonObject& settings) {
    for (const QString& key : importedKeys())
        requireImportable(settings, key);
}

QCoro::Task<> AppServices::importSettings(QJsonObject settings) {
    for (const QString& key : importedKeys()) {
        // Checked key by key just before its write: a bad value throws after the earlier keys were
        // written. Callers who want all or nothing run requireImportable(settings) first.
        requireImportable(settings, key);
        // A key absent from the object keeps its present value.
        if (settings.contains(key))
            co_await write(key, settings.value(key).toString());
    }
}

// A QCoro task starts running when called, so by the time these functions return the new value can
// be read, though the store may still be writing. A failure is only logged.
void AppServices::changeLocale(const QString& code) { runDetached(setLocale(code)); }
void AppServices::changeThemeMode(ThemeMode mode) { runDetached(setThemeMode(mode)); }
void AppServices::changeTextScale(int percent) { runDetached(setTextScale(percent)); }
void AppServices::changeAutomaticBackups(bool on) { runDetached(setAutomaticBackups(on)); }
void AppServices::changeSecondBackupFolder(const QString& path) { runDetached(setSecondBackupFolder(path)); }
