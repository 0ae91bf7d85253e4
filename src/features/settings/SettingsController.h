#pragma once

#include "settings/AppServices.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// The actions of the settings page whose outcome the page reports: the theme mode
// on display, the chosen logo and signature images, the clinic and doctor details
// forms and the deletion of all clinic records. Created with the page and
// discarded with it: a flow still running then finishes its work, but reports nothing.
class SettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The segment shown as selected; it follows a choice at once, before the write ends.
    Q_PROPERTY(AppServices::ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)

public:
    explicit SettingsController(QObject* parent = nullptr);

    AppServices::ThemeMode themeMode() const { return m_themeMode; }

    // Shown at once, then written without waiting; the whole window follows when written.
    Q_INVOKABLE void chooseThemeMode(AppServices::ThemeMode mode);

    // The full path of the image the user picked (the file is not copied); an
    // empty path removes the image.
    Q_INVOKABLE void useClinicLogo(const QString& path);
    Q_INVOKABLE void useDoctorSignature(const QString& path);

    // Saves the texts trimmed, then reports "Settings saved" or the failure. The
    // WhatsApp country code keeps its digits only; without any it is "20" again.
    Q_INVOKABLE void saveClinicDetails(const QString& name, const QString& phone, const QString& email,
                                       const QString& address, const QString& whatsappCountryCode = QString());
    Q_INVOKABLE void saveDoctorDetails(const QString& name, const QString& specialty);

    // Empties patients, prescriptions and appointments in one transaction; the
    // settings stay as they are.
    Q_INVOKABLE void deleteAllData();

signals:
    void themeModeChanged();

private:
    void setThemeModeShown(AppServices::ThemeMode mode);

    // Awaits `writes` and reports a failure; on success "Settings saved" when `announce`.
    QCoro::Task<> save(QCoro::Task<> writes, bool announce);
    QCoro::Task<> clearRecords();

    AppServices::ThemeMode m_themeMode;
};
