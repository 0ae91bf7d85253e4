/*
 * Combines the theme-mode setting and the desktop's brightness into one dark flag. Palette changes
 * arrive through an event filter on the application and setting changes through a signal; both end
 * in the same recalculation, which notifies only when the flag flips.
 */
#include "ui/Appearance.h"

#include "settings/AppServices.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {
// Qt 6.4 has no colour-scheme query; a dark desktop gives a dark window palette.
bool paletteIsDark() { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }
} // namespace

Appearance& Appearance::instance() {
    static Appearance* appearance = new Appearance;
    return *appearance;
}

Appearance* Appearance::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could delete the shared object, leaving later instance() calls
    // with a dangling reference.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

Appearance::Appearance() {
    if (qGuiApp) {
        m_systemDark = paletteIsDark();
        qGuiApp->installEventFilter(this);
    }
    connect(&AppServices::instance(), &AppServices::themeModeChanged, this, &Appearance::update);
    // Until the settings are open the flag stays light, unless a mode or palette change triggers
    // the recalculation first.
    if (AppServices::instance().isOpen())
        update();
}

bool Appearance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange)
        setSystemDark(paletteIsDark());
    return QObject::eventFilter(watched, event);
}

void Appearance::setSystemDark(bool dark) {
    m_systemDark = dark;
    update();
}

void Appearance::update() {
    // System mode keeps this start value: on a dark desktop System gives true and Light gives
    // false.
    bool dark = m_systemDark;
    switch (AppServices::instance().themeMode()) {
    case AppServices::ThemeMode::Dark:
        dark = true;
        break;
    case AppServices::ThemeMode::Light:
        dark = false;
        break;
    case AppServices::ThemeMode::System:
        break;
    }
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}
