/*
 * Derives the themed colours from one blend position between light and dark. When Appearance
 * flips, an animation moves that position and each step emits a change, so bindings read their
 * colours again. The text scale travels separately, forwarded from the settings signal.
 */
#include "ui/Theme.h"

#include "settings/AppServices.h"
#include "ui/Appearance.h"

namespace {
constexpr int kBlendMs = 200;
}

// Starts at the end that matches the current brightness, so nothing blends at startup.
Theme::Theme(QObject* parent) : QObject(parent), m_blend(dark() ? 1.0 : 0.0) {
    m_animation.setDuration(kBlendMs);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_blend = value.toReal();
        emit changed();
    });
    connect(&Appearance::instance(), &Appearance::darkChanged, this, &Theme::startBlend);
    connect(&AppServices::instance(), &AppServices::textScaleChanged, this, &Theme::textScaleChanged);
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) { return new Theme(engine); }

bool Theme::dark() const { return Appearance::instance().isDark(); }

qreal Theme::textScale() const { return AppServices::instance().textScale() / 100.0; }

QColor Theme::statusColor(const QString& status) const {
    if (status == QLatin1String("completed"))
        return success();
    if (status == QLatin1String("cancelled"))
        return danger();
    if (status == QLatin1String("no_show"))
        return warning();
    return brand();
}

QColor Theme::withAlpha(const QColor& colour, qreal alpha) {
    QColor result = colour;
    result.setAlphaF(alpha);
    return result;
}

void Theme::startBlend() {
    m_animation.stop();
    // Starting from the current position keeps a flip in mid-blend from jumping: at 0.6 it runs
    // back from 0.6 to 0.
    m_animation.setStartValue(m_blend);
    m_animation.setEndValue(dark() ? 1.0 : 0.0);
    m_animation.start();
    emit changed(); // `dark` itself switches at once
}

QColor Theme::pick(const char* light, const char* darkColour) const {
    if (m_blend <= 0.0)
        return QColor(light);
    if (m_blend >= 1.0)
        return QColor(darkColour);
    const QColor from(light);
    const QColor to(darkColour);
    // Linear per channel: white to black at a blend of 0.5 gives 1 + (0 - 1) * 0.5 = 0.5, a mid
    // grey.
    const auto mix = [this](float a, float b) { return a + (b - a) * float(m_blend); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}
