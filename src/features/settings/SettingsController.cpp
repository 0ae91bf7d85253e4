/*
 * Runs the actions of the settings page and turns their outcome into message bars. The form and
 * image methods build one task of AppServices writes and hand it to save(), which awaits it and
 * reports; clearRecords() does the same for the deletion. The theme mode takes another way: it is
 * shown first and then written detached, so its failure reaches the log and not a bar.
 */
#include "features/settings/SettingsController.h"

#include "core/AppError.h"
#include "core/WhileAlive.h"
#include "data/DatabaseService.h"
#include "features/backup/RestorePointText.h"
#include "i18n/Language.h"
#include "ui/common/MessageBars.h"

#include <QCoroFuture>

#include <optional>

namespace {

// The texts are taken by value because the coroutine can suspend after the caller's strings are
// gone. The writes run one after another: an exception from one skips those after it, and the
// earlier ones stay.
QCoro::Task<> writeClinicDetails(QString name, QString phone, QString email, QString address, QString countryCode) {
    AppServices& services = AppServices::instance();
    co_await services.setClinicName(name.trimmed());
    co_await services.setClinicPhone(phone.trimmed());
    co_await services.setClinicEmail(email.trimmed());
    co_await services.setClinicAddress(address.trimmed());
    // Needs no trimming: the setter drops everything but digits.
    co_await services.setWhatsappCountryCode(countryCode);
}

QCoro::Task<> writeDoctorDetails(QString name, QString specialty) {
    AppServices& services = AppServices::instance();
    co_await services.setDoctorName(name.trimmed());
    co_await services.setDoctorSpecialty(specialty.trimmed());
}

} // namespace

// Reads a setting, so AppServices must have been opened before the page is created.
SettingsController::SettingsController(QObject* parent)
    : QObject(parent), m_themeMode(AppServices::instance().themeMode()) {}

void SettingsController::setThemeModeShown(AppServices::ThemeMode mode) {
    if (mode == m_themeMode)
        return;
    m_themeMode = mode;
    emit themeModeChanged();
}

void SettingsController::chooseThemeMode(AppServices::ThemeMode mode) {
    setThemeModeShown(mode);
    AppServices::instance().changeThemeMode(mode);
}

// No success message for an image, only a failure is reported; the same holds for the signature.
void SettingsController::useClinicLogo(const QString& path) {
    save(AppServices::instance().setClinicLogo(path), false);
}

void SettingsController::useDoctorSignature(const QString& path) {
    save(AppServices::instance().setDoctorSignature(path), false);
}

void SettingsController::saveClinicDetails(const QString& name, const QString& phone, const QString& email,
                                           const QString& address, const QString& whatsappCountryCode) {
    save(writeClinicDetails(name, phone, email, address, whatsappCountryCode), true);
}

void SettingsController::saveDoctorDetails(const QString& name, const QString& specialty) {
    save(writeDoctorDetails(name, specialty), true);
}

void SettingsController::deleteAllData() { clearRecords(); }

// The callers drop the returned task; the coroutine runs on without them.
QCoro::Task<> SettingsController::save(QCoro::Task<> writes, bool announce) {
    try {
        // A false result means this controller went away during the writes, so no bar is shown. An
        // exception from the writes comes out of this await, which is why it stands inside the
        // try.
        if (!co_await whileAlive(this, std::move(writes)))
            co_return;
    } catch (const std::exception& error) {
        MessageBars::instance().showFailure(failureText(
            error, Language::pickText(QStringLiteral("فشل حفظ الإعدادات:"), QStringLiteral("Failed to save settings:"))));
        co_return;
    }
    if (announce)
        MessageBars::instance().showSuccess(Language::pickText(QStringLiteral("تم حفظ الإعدادات"), QStringLiteral("Settings saved")),
                                            MessageBars::defaultDurationMs, true);
}

QCoro::Task<> SettingsController::clearRecords() {
    std::optional<QString> restorePoint;
    try {
        // Stays empty when the controller is gone before the deletion ends; otherwise it holds
        // what the success message needs to say where the restore point is.
        restorePoint = co_await whileAlive(this, DatabaseService::instance().backup().deleteAllRecords(AppServices::instance()));
        if (!restorePoint)
            co_return;
    } catch (const std::exception& error) {
        MessageBars::instance().showFailure(failureText(
            error, Language::pickText(QStringLiteral("فشل حذف البيانات:"), QStringLiteral("Failed to delete data:"))));
        co_return;
    }
    MessageBars::instance().showSuccess(Language::pickText(QStringLiteral("تم حذف جميع البيانات بنجاح!"),
                                                           QStringLiteral("All application data deleted successfully!"))
                                            + u'\n' + RestorePointText::where(*restorePoint),
                                        RestorePointText::durationMs, true);
    // Brings the selected segment in line with the mode AppServices now holds; no signal goes out
    // when they already agree.
    setThemeModeShown(AppServices::instance().themeMode());
}
