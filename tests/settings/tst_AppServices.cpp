#include "core/AppError.h"
#include "core/BlockingWait.h"
#include "settings/AppServices.h"
#include "settings/RecordingPreferenceStore.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using Mode = RecordingPreferenceStore::Mode;

class AppServicesTest : public QObject {
    Q_OBJECT

private:
    AppServices& services = AppServices::instance();

    RecordingPreferenceStore* openWith(QMap<QString, QString> values = {}, Mode mode = Mode::Immediate) {
        auto store = std::make_unique<RecordingPreferenceStore>(std::move(values), mode);
        auto* raw = store.get();
        services.open(std::move(store));
        return raw;
    }

private slots:
    void emptyStoreReadsDefaults() {
        openWith();
        QCOMPARE(services.clinicName(), QStringLiteral("My Clinic"));
        QCOMPARE(services.doctorName(), QStringLiteral("Dr. "));
        for (const QString& empty : {services.clinicPhone(), services.clinicAddress(), services.clinicEmail(),
                                     services.doctorSpecialty(), services.clinicLogo(), services.doctorSignature()})
            QCOMPARE(empty, QString());
        QCOMPARE(services.lastBackup(), QStringLiteral("Never"));
        QCOMPARE(services.locale(), QStringLiteral("ar"));
        QVERIFY(services.isArabic());
        QCOMPARE(services.themeMode(), AppServices::ThemeMode::System);
    }

    void storedValuesAreReadAsTheyAre_data() {
        QTest::addColumn<QString>("themeText");
        QTest::addColumn<AppServices::ThemeMode>("mode");
        QTest::addColumn<QString>("localeText");
        QTest::addColumn<bool>("arabic");
        QTest::newRow("light, english") << "light" << AppServices::ThemeMode::Light << "en" << false;
        QTest::newRow("dark, arabic") << "dark" << AppServices::ThemeMode::Dark << "ar" << true;
        QTest::newRow("other capitalisation") << "Dark" << AppServices::ThemeMode::System << "AR" << false;
        QTest::newRow("unknown texts") << "sepia" << AppServices::ThemeMode::System << "fr" << false;
        QTest::newRow("empty texts") << "" << AppServices::ThemeMode::System << "" << false;
    }

    void storedValuesAreReadAsTheyAre() {
        QFETCH(QString, themeText);
        QFETCH(AppServices::ThemeMode, mode);
        QFETCH(QString, localeText);
        QFETCH(bool, arabic);
        openWith({{"theme_mode", themeText}, {"locale", localeText}});
        QCOMPARE(services.themeMode(), mode);
        QCOMPARE(services.isArabic(), arabic);
        QCOMPARE(services.locale(), localeText);
    }

    void writeIsReadableAtOnceAndNotifiesAfterPersist() {
        RecordingPreferenceStore* store = openWith({}, Mode::Deferred);
        QSignalSpy changed(&services, &AppServices::changed);
        auto write = services.setClinicName(QStringLiteral("عيادة النور"));
        QCOMPARE(services.clinicName(), QStringLiteral("عيادة النور"));
        QCOMPARE(changed.count(), 0);
        store->releasePending();
        blockingWait(std::move(write));
        QCOMPARE(changed.count(), 1);
    }

    void writesStartedTogetherApplyInCallOrder() {
        RecordingPreferenceStore* store = openWith({}, Mode::Deferred);
        QSignalSpy changed(&services, &AppServices::changed);
        auto first = services.setLocale(QStringLiteral("en"));
        auto second = services.setLocale(QStringLiteral("ar"));
        QCOMPARE(services.locale(), QStringLiteral("ar"));
        store->releasePending();
        blockingWait(std::move(first));
        blockingWait(std::move(second));
        QCOMPARE(changed.count(), 2);
    }

    void failedPersistKeepsMemoryAndDoesNotNotify() {
        openWith({}, Mode::Failing);
        QSignalSpy changed(&services, &AppServices::changed);
        QVERIFY_THROWS_EXCEPTION(AppError, blockingWait(services.setThemeMode(AppServices::ThemeMode::Dark)));
        QCOMPARE(services.themeMode(), AppServices::ThemeMode::Dark);
        QCOMPARE(changed.count(), 0);
    }

    void themeModeIsStoredAsText() {
        RecordingPreferenceStore* store = openWith();
        blockingWait(services.setThemeMode(AppServices::ThemeMode::Light));
        QCOMPARE(store->readAll().value("theme_mode"), QStringLiteral("light"));
        blockingWait(services.setThemeMode(AppServices::ThemeMode::System));
        QCOMPARE(store->readAll().value("theme_mode"), QStringLiteral("system"));
    }

    void exportGivesEightEntriesInOrder() {
        openWith({{"doctor_name", "د. سارة"}, {"theme_mode", "dark"}, {"clinic_logo", "/x.png"},
                  {"last_backup", "2025-03-07 09:05"}});
        const AppServices::SettingsList expected = {
            {"clinic_name", "My Clinic"}, {"doctor_name", "د. سارة"}, {"clinic_phone", ""},
            {"clinic_address", ""},       {"clinic_email", ""},       {"doctor_specialty", ""},
            {"theme_mode", "dark"},       {"locale", "ar"},
        };
        QCOMPARE(services.exportSettings(), expected);
    }

    void exportOfEmptyStoreUsesSystemTheme() {
        openWith();
        QCOMPARE(services.exportSettings().at(6), std::pair(QStringLiteral("theme_mode"), QStringLiteral("system")));
    }

    void importWritesPresentKeysInFixedOrder_data() {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("empty") << QJsonObject() << QStringList();
        QTest::newRow("theme only is not imported") << QJsonObject{{"theme_mode", "dark"}} << QStringList();
        QTest::newRow("all seven, any order in the file")
            << QJsonObject{{"locale", "en"},          {"doctor_specialty", "باطنة"}, {"clinic_email", "a@b.c"},
                           {"clinic_address", "x"},   {"clinic_phone", "0100"},      {"doctor_name", "Dr. A"},
                           {"clinic_name", "Clinic"}, {"theme_mode", "light"},      {"clinic_logo", "/l.png"}}
            << QStringList{"clinic_name",  "doctor_name",      "clinic_phone", "clinic_address",
                           "clinic_email", "doctor_specialty", "locale"};
    }

    void importWritesPresentKeysInFixedOrder() {
        QFETCH(QJsonObject, settings);
        QFETCH(QStringList, written);
        RecordingPreferenceStore* store = openWith();
        QSignalSpy changed(&services, &AppServices::changed);
        blockingWait(services.importSettings(settings));
        QCOMPARE(store->writtenKeys, written);
        QCOMPARE(changed.count(), written.size());
        QCOMPARE(services.themeMode(), AppServices::ThemeMode::System);
        QCOMPARE(services.clinicLogo(), QString());
    }

    void importStopsAtAValueThatIsNotText_data() {
        QTest::addColumn<QJsonValue>("badValue");
        QTest::newRow("number") << QJsonValue(42);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", "b"}});
    }

    void importStopsAtAValueThatIsNotText() {
        QFETCH(QJsonValue, badValue);
        RecordingPreferenceStore* store = openWith();
        const QJsonObject settings{{"clinic_name", "New"}, {"clinic_phone", badValue}, {"locale", "en"}};
        QVERIFY_THROWS_EXCEPTION(AppError, blockingWait(services.importSettings(settings)));
        QCOMPARE(store->writtenKeys, QStringList{"clinic_name"});
        QCOMPARE(services.clinicName(), QStringLiteral("New"));
        QCOMPARE(services.locale(), QStringLiteral("ar"));
    }
};

QTEST_GUILESS_MAIN(AppServicesTest)
#include "tst_AppServices.moc"
