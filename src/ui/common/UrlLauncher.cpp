#include "ui/common/UrlLauncher.h"

#include <QDesktopServices>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

UrlLauncher& UrlLauncher::instance() {
    static UrlLauncher* launcher = new UrlLauncher;
    return *launcher;
}

UrlLauncher* UrlLauncher::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

bool UrlLauncher::canOpen(const QUrl& url) {
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
#ifdef Q_OS_WIN
    // Windows offers to look for an app in the Store when no program has claimed a
    // scheme; a link without a handler must instead do nothing.
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return true;
    const QSettings classes(QStringLiteral("HKEY_CLASSES_ROOT\\") + scheme, QSettings::NativeFormat);
    return classes.contains(QStringLiteral("URL Protocol"));
#else
    return true;
#endif
}

bool UrlLauncher::open(const QUrl& url) {
    if (!canOpen(url))
        return false;
    if (m_recording) {
        m_recordedUrls.append(url);
        emit recordedChanged();
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void UrlLauncher::setRecording(bool recording) {
    m_recording = recording;
    m_recordedUrls.clear();
    emit recordedChanged();
}
