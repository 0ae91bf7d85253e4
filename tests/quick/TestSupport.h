#pragma once

#include <QObject>
#include <QVariantMap>

// What QML tests need to arrange a scene: settings, the desktop's theme.
class TestSupport : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Replaces every stored setting with `values` (an empty map gives the defaults).
    Q_INVOKABLE void resetSettings(const QVariantMap& values = {});
    Q_INVOKABLE void setSystemDark(bool dark);
};
