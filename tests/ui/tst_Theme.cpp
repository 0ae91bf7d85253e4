/*
 * Checks that the stored theme mode and the desktop's brightness decide whether the interface is
 * dark, and that Theme publishes colours and text scale accordingly. Settings go in through
 * AppServices, Appearance combines the mode with the desktop, and Theme signals the results.
 * AppServices and Appearance are single shared instances, so each test that uses them first opens
 * the services on a new store.
 */
#include "ui/Appearance.h"
#include "core/BlockingWait.h"
#include "ui/Theme.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

class ThemeTest : public QObject {
    Q_OBJECT

private:
    // The new store holds nothing but the mode, so a text size or dark mode set by an earlier test
    // doesn't carry over.
    static void openWithTheme(const QString& mode) {
        AppServices::instance().open(
            std::make_unique<MemoryPreferenceStore>(QMap<QString, QString>{{"theme_mode", mode}}));
    }

private slots:
    void themeModeDecidesBrightness_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light on a dark desktop") << "light" << true << false;
        QTest::newRow("dark on a light desktop") << "dark" << false << true;
        QTest::newRow("system follows a dark desktop") << "system" << true << true;
        QTest::newRow("system follows a light desktop") << "system" << false << false;
        // Modes are matched with their case: "Dark" is not "dark", so the light desktop decides
        // and the result is light.
        QTest::newRow("unknown text follows the desktop") << "Dark" << false << false;
    }

    void themeModeDecidesBrightness() {
        QFETCH(QString, mode);
        QFETCH(bool, systemDark);
        QFETCH(bool, dark);
        openWithTheme(mode);
        Appearance::instance().setSystemDark(systemDark);
        QCOMPARE(Appearance::instance().isDark(), dark);
    }

    void systemModeFollowsADesktopChangeWhileRunning() {
        openWithTheme("system");
        // Appearance keeps the desktop value of the previous test. Setting it to light before the
        // spy exists makes the next call a real change, counted once.
        Appearance::instance().setSystemDark(false);
        QSignalSpy changed(&Appearance::instance(), &Appearance::darkChanged);
        Appearance::instance().setSystemDark(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(Appearance::instance().isDark());
    }

    void coloursBlendIntoTheNewThemeAndSettleThere() {
        openWithTheme("light");
        QQmlEngine engine;
        Theme* theme = Theme::create(&engine, nullptr);
        QCOMPARE(theme->cardSurface(), QColor("#FFFFFF"));
        QSignalSpy changed(theme, &Theme::changed);
        blockingWait(AppServices::instance().setThemeMode(AppServices::ThemeMode::Dark));
        // The brightness flips at once, but the colours take time to arrive, so the next check
        // polls while events run.
        QVERIFY(theme->dark());
        QTRY_COMPARE(theme->cardSurface(), QColor("#1E293B"));
        QCOMPARE(theme->mainText(), QColor("#F1F5F9"));
        // More than the switch itself: intermediate colours were published on the way.
        QVERIFY(changed.count() > 2);
        QCOMPARE(theme->brand(), QColor("#1A73E8"));
    }

    // Colours are bound all over the screens: only the brightness may move them.
    void aLanguageChangeLeavesTheThemeAlone() {
        openWithTheme("light");
        QQmlEngine engine;
        Theme* theme = Theme::create(&engine, nullptr);
        QSignalSpy appearance(&Appearance::instance(), &Appearance::darkChanged);
        QSignalSpy colours(theme, &Theme::changed);
        // Two different languages are set in turn, so at least one call is a real change whichever
        // was in force before.
        blockingWait(AppServices::instance().setLocale(QStringLiteral("en")));
        blockingWait(AppServices::instance().setLocale(QStringLiteral("ar")));
        QCOMPARE(appearance.count(), 0);
        QCOMPARE(colours.count(), 0);
    }

    // Font sizes are bound all over the screens too: each follows only the text size,
    // and the colours only the brightness.
    void textScaleFollowsTheSettingAlone() {
        openWithTheme("light");
        QQmlEngine engine;
        Theme* theme = Theme::create(&engine, nullptr);
        QCOMPARE(theme->textScale(), 1.0);
        QSignalSpy scale(theme, &Theme::textScaleChanged);
        QSignalSpy colours(theme, &Theme::changed);
        // The setting is a percentage and the theme gives a factor: 130 becomes 1.3.
        blockingWait(AppServices::instance().setTextScale(130));
        QCOMPARE(scale.count(), 1);
        QCOMPARE(theme->textScale(), 1.3);
        QCOMPARE(colours.count(), 0);
        blockingWait(AppServices::instance().setThemeMode(AppServices::ThemeMode::Dark));
        // Waiting for the final colour lets the whole blend run, so the count below also shows
        // that none of its steps signalled a text scale change.
        QTRY_COMPARE(theme->cardSurface(), QColor("#1E293B"));
        QCOMPARE(scale.count(), 1);
        blockingWait(AppServices::instance().setTextScale(100));
        QCOMPARE(theme->textScale(), 1.0);
    }

    void withAlphaKeepsTheColour() {
        const QColor faded = Theme::withAlpha(QColor("#1A73E8"), 0.1);
        // rgb() leaves out the alpha, so this compares red, green and blue only.
        QCOMPARE(faded.rgb(), QColor("#1A73E8").rgb());
        // 0.1 * 255 is 25.5, which qRound() takes to 26.
        QCOMPARE(faded.alpha(), qRound(0.1 * 255));
    }
};

QTEST_MAIN(ThemeTest)
#include "tst_Theme.moc"
