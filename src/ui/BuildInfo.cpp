/*
 * Turns the build-time constants into Qt strings and derives the window title, icon address and
 * contact links from them, holding no state of its own.
 */
#include "ui/BuildInfo.h"

#include "BuildSettings.h"


QString BuildInfo::versionText() { return QString::fromUtf8(BuildSettings::versionText); }
QString BuildInfo::developerName() { return QString::fromUtf8(BuildSettings::developerName); }
QString BuildInfo::developerInitials() { return QString::fromUtf8(BuildSettings::developerInitials); }
QString BuildInfo::supportPhone() { return QString::fromUtf8(BuildSettings::supportPhone); }
QString BuildInfo::socialHandle() { return QString::fromUtf8(BuildSettings::socialHandle); }
QUrl BuildInfo::socialUrl() { return QUrl(QString::fromUtf8(BuildSettings::socialUrl)); }

QUrl BuildInfo::supportPhoneUrl() {
    QString number = supportPhone();
    // Only spaces are dropped, so a leading plus survives: "+1 234" becomes "tel:+1234".
    number.remove(QLatin1Char(' '));
    return QUrl(QStringLiteral("tel:") + number);
}

QUrl BuildInfo::supportWhatsAppUrl() { return whatsAppUrl(supportPhone()); }

QString BuildInfo::windowTitle() {
    return QStringLiteral("Tessaloran - Medical Clinic Management By %1 - %2").arg(developerName(), supportPhone());
}

QString BuildInfo::appId() { return QString::fromUtf8(BuildSettings::appId); }

QUrl BuildInfo::appIconUrl() {
    // The embedded icon's file name has to equal the application id, or this address finds
    // nothing.
    return QUrl(QStringLiteral("qrc:/icons/hicolor/256x256/apps/%1.png").arg(appId()));
}

// Digits of any script become Latin ones and all else is dropped: "+٢٠ 10" gives the path "/2010".
// No calling code is added, and a text without digits gives just "/".
QUrl BuildInfo::whatsAppUrl(const QString& phone) {
    QString digits;
    for (const QChar c : phone) {
        if (c.isDigit())
            digits.append(QChar(u'0' + c.digitValue()));
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromUtf8(BuildSettings::whatsAppHost));
    url.setPath(QLatin1Char('/') + digits);
    return url;
}
