#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QVariantAnimation>

// The colours of the light and dark themes and the named screen palette, picked by
// the current brightness. Screens never hard-code a colour named here. A change of
// brightness blends every colour from one theme to the other over 200 ms.
// Every font size of the interface is its normal size times `textScale`.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    // The text-size setting as a factor (1.0 is the normal size); apart from the
    // colours, so a theme blend re-evaluates no font size.
    Q_PROPERTY(qreal textScale READ textScale NOTIFY textScaleChanged)

    // Colour scheme of the two themes.
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY changed)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary READ onSecondary NOTIFY changed)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor onError READ onError CONSTANT)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY changed)
    Q_PROPERTY(QColor inputFill READ inputFill NOTIFY changed)
    Q_PROPERTY(QColor tooltipBackground READ tooltipBackground NOTIFY changed)
    Q_PROPERTY(QColor snackBarBackground READ snackBarBackground NOTIFY changed)

    // Screen palette.
    Q_PROPERTY(QColor cardSurface READ cardSurface NOTIFY changed)
    Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY changed)
    Q_PROPERTY(QColor innerTile READ innerTile NOTIFY changed)
    // Behind a chosen logo or signature: light in both themes, so dark ink on a
    // transparent background stays visible.
    Q_PROPERTY(QColor imageBacking READ imageBacking CONSTANT)
    Q_PROPERTY(QColor mainText READ mainText NOTIFY changed)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY changed)
    Q_PROPERTY(QColor faintText READ faintText CONSTANT)
    Q_PROPERTY(QColor brand READ brand CONSTANT)
    Q_PROPERTY(QColor brandGradientEnd READ brandGradientEnd CONSTANT)
    Q_PROPERTY(QColor navigationBackground READ navigationBackground CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)

public:
    static Theme* create(QQmlEngine*, QJSEngine*);

    bool dark() const;
    qreal textScale() const;

    // `colour` with its alpha replaced (Qt 6.4 has no Qt.alpha).
    Q_INVOKABLE static QColor withAlpha(const QColor& colour, qreal alpha);
    // The colour of an appointment status: completed green, cancelled red, no-show
    // amber, anything else (scheduled) the brand blue; the same in both themes.
    Q_INVOKABLE QColor statusColor(const QString& status) const;

    QColor primary() const { return pick("#1A73E8", "#4DA3FF"); }
    QColor onPrimary() const { return pick("#FFFFFF", "#000000"); }
    QColor primaryContainer() const { return pick("#E8F0FE", "#1E3A5F"); }
    QColor secondary() const { return QColor("#00BFA5"); }
    QColor onSecondary() const { return pick("#FFFFFF", "#000000"); }
    QColor error() const { return QColor("#EF4444"); }
    QColor onError() const { return QColor("#FFFFFF"); }
    QColor surface() const { return pick("#FFFFFF", "#1E293B"); }
    QColor onSurface() const { return pick("#1E293B", "#F1F5F9"); }
    QColor outline() const { return pick("#E2E8F0", "#334155"); }
    QColor pageBackground() const { return pick("#F8FAFC", "#0F172A"); }
    QColor inputFill() const { return pick("#F1F5F9", "#334155"); }
    QColor tooltipBackground() const { return pick("#0F1B2D", "#334155"); }
    QColor snackBarBackground() const { return pick("#1E293B", "#334155"); }

    QColor cardSurface() const { return pick("#FFFFFF", "#1E293B"); }
    QColor cardBorder() const { return pick("#E2E8F0", "#334155"); }
    QColor innerTile() const { return pick("#F1F5F9", "#334155"); }
    QColor imageBacking() const { return QColor("#F1F5F9"); }
    QColor mainText() const { return pick("#1E293B", "#F1F5F9"); }
    QColor secondaryText() const { return pick("#64748B", "#94A3B8"); }
    QColor faintText() const { return QColor("#94A3B8"); }
    QColor brand() const { return QColor("#1A73E8"); }
    QColor brandGradientEnd() const { return QColor("#6366F1"); }
    QColor navigationBackground() const { return QColor("#0F1B2D"); }
    QColor success() const { return QColor("#10B981"); }
    QColor danger() const { return QColor("#EF4444"); }
    QColor warning() const { return QColor("#F59E0B"); }

signals:
    void changed();
    void textScaleChanged();

private:
    explicit Theme(QObject* parent = nullptr);
    void startBlend();
    QColor pick(const char* light, const char* darkColour) const;

    qreal m_blend = 0.0; // 0 is the light theme, 1 the dark one
    QVariantAnimation m_animation;
};
