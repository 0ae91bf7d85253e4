#pragma once

#include <QObject>
#include <QQmlEngine>

// Whether the window is dark: the theme-mode setting, with "system" following the
// desktop's light or dark choice, also when that changes while the program runs.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)

public:
    static Appearance& instance();
    static Appearance* create(QQmlEngine*, QJSEngine*);

    bool isDark() const { return m_dark; }

    // The desktop's choice; the platform watcher (or a test) reports it here.
    void setSystemDark(bool dark);
    bool systemDark() const { return m_systemDark; }

signals:
    void darkChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Appearance();
    void update();

    bool m_systemDark = false;
    bool m_dark = false;
};
