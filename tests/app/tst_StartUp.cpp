/*
 * Exercises the program's start-up steps on bare windows: the size, place, state and title given
 * to a window, the order of showing and maximising it, and the language of Qt's own texts. The
 * window cases need no services, while the language case first calls prepareServices with an
 * in-memory store and then switches the locale through the shared AppServices instance.
 * Translations and layout direction belong to the whole application, so that case reads them back
 * from there.
 */
#include "ui/BuildInfo.h"
#include "app/StartUp.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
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
        // Differs from the expected 1280 by 800, so the size check fails unless applyWindowOptions
        // resizes the window itself.
        window.resize(300, 200);
        window.setWindowState(before);
        StartUp::applyWindowOptions(&window);
        QCOMPARE(window.windowState(), Qt::WindowNoState);
        QCOMPARE(window.size(), QSize(1280, 800));
        const QRect area = window.screen()->availableGeometry();
        // QRectF keeps half pixels, where QRect::center() rounds to whole ones and could hide a
        // window placed one pixel off.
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

    // Qt's own dialogs (files, printing) speak the interface language and lay out
    // in its direction, following a switch made while the program runs.
    void qtDialogsFollowTheLanguage() {
        // A function and not a stored string: QTRY_COMPARE calls it again on each attempt, so it
        // sees the translation as it stands then.
        const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
        StartUp::prepareServices(std::make_unique<MemoryPreferenceStore>());
        QCOMPARE(lookIn().front().script(), QChar::Script_Arabic);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        AppServices::instance().changeLocale(QStringLiteral("en"));
        // Runs the event loop until the text changes, since the switch need not be complete when
        // changeLocale returns. The direction is then compared once, without waiting.
        QTRY_COMPARE(lookIn(), QStringLiteral("Look in:"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

        AppServices::instance().changeLocale(QStringLiteral("ar"));
        QTRY_COMPARE(lookIn().front().script(), QChar::Script_Arabic);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        // The window's engine, made while the interface is Arabic, leaves Qt's texts
        // to follow the setting too.
        QQmlApplicationEngine engine;
        StartUp::loadRoot(engine, {.skipSplash = true});
        AppServices::instance().changeLocale(QStringLiteral("en"));
        QTRY_COMPARE(lookIn(), QStringLiteral("Look in:"));
    }

    void titleNamesTheDeveloperAndPhone() {
        QCOMPARE(BuildInfo::windowTitle(), QStringLiteral("Tessaloran - Medical Clinic Management By ") +
                                               BuildInfo::developerName() + " - " + BuildInfo::supportPhone());
    }
};

QTEST_MAIN(StartUpTest)
#include "tst_StartUp.moc"
