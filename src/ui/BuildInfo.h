#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// The build-time settings as seen by the screens, and the links built from them.
class BuildInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString developerName READ developerName CONSTANT)
    Q_PROPERTY(QString developerInitials READ developerInitials CONSTANT)
    Q_PROPERTY(QString supportPhone READ supportPhone CONSTANT)
    Q_PROPERTY(QString socialHandle READ socialHandle CONSTANT)
    Q_PROPERTY(QUrl socialUrl READ socialUrl CONSTANT)
    Q_PROPERTY(QUrl supportPhoneUrl READ supportPhoneUrl CONSTANT)
    Q_PROPERTY(QUrl supportWhatsAppUrl READ supportWhatsAppUrl CONSTANT)
    Q_PROPERTY(QString windowTitle READ windowTitle CONSTANT)
    Q_PROPERTY(QUrl appIconUrl READ appIconUrl CONSTANT)

public:
    using QObject::QObject;

    static QString versionText();
    static QString developerName();
    static QString developerInitials();
    static QString supportPhone();
    static QString socialHandle();
    static QUrl socialUrl();
    static QUrl supportPhoneUrl();
    static QUrl supportWhatsAppUrl();
    static QString windowTitle();
    // Names the desktop entry and the icon.
    static QString appId();
    // The embedded 256 px rendering of the application icon.
    static QUrl appIconUrl();

    // "https://<host>/<digits>" for a telephone number written in any layout.
    static QUrl whatsAppUrl(const QString& phone);
};
