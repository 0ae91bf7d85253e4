/*
 * Passes on the dark state of the shared Appearance and its change signal, keeping no copy of its
 * own.
 */
#include "app/Theme.h"

#include "app/Appearance.h"

Theme::Theme(QObject* parent) : QObject(parent) {
    connect(&Appearance::instance(), &Appearance::darkChanged, this, &Theme::changed);
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) { return new Theme(engine); }

bool Theme::dark() const { return Appearance::instance().isDark(); }
