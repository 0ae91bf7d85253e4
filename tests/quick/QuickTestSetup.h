#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>

// Prepares the services a screen needs (fonts, an in-memory settings store, a
// Documents folder in a temporary home) and offers the tests a TestSupport singleton.
class QuickTestSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);

private:
    QTemporaryDir m_home;
};
