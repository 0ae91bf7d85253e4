#include "app/BuildInfo.h"
#include "app/StartUp.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void windowOptionsStartFromTheNormalState_data() {
        QTest::addColumn<Qt::WindowState>("before");
        QTest::newRow("normal") << Qt::WindowNoState;
        QTest::newRow("minimised") << Qt::WindowMinimized;
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }

    void windowOptionsStartFromTheNormalState() {
        QFETCH(Qt::WindowState, before);
        QQuickWindow window;
        window.resize(300, 200);
        window.setWindowState(before);
        StartUp::applyWindowOptions(&window);
        QCOMPARE(window.windowState(), Qt::WindowNoState);
        QCOMPARE(window.size(), QSize(1280, 800));
        const QRect area = window.screen()->availableGeometry();
        QCOMPARE(QRectF(window.geometry()).center(), QRectF(area).center());
        QCOMPARE(window.title(), BuildInfo::windowTitle());
    }

    void windowIsShownThenMaximised() {
        QQuickWindow window;
        StartUp::applyWindowOptions(&window);
        StartUp::showWindow(&window);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowState(), Qt::WindowMaximized);
    }

    void titleNamesTheDeveloperAndPhone() {
        QCOMPARE(BuildInfo::windowTitle(), QStringLiteral("Tessaloran - Medical Clinic Management By ") +
                                               BuildInfo::developerName() + " - " + BuildInfo::supportPhone());
    }
};

QTEST_MAIN(StartUpTest)
#include "tst_StartUp.moc"
