/*
 * Drives SettingsController without any QML and watches the results in three shared places: the
 * database, AppServices and MessageBars. Each test starts on a fresh recording store that writes
 * at once; tests that need a failing or held write open another store over it. Destroying the
 * controller while its work is still running stands for leaving the page. The shared message bar
 * is dismissed after each test, since two tests check that none is showing.
 */
#include "core/BlockingWait.h"
#include "data/DatabaseService.h"
#include "data/Patient.h"
#include "features/settings/SettingsController.h"
#include "settings/AppServices.h"
#include "settings/RecordingPreferenceStore.h"
#include "ui/common/MessageBars.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The settings page's flows without the page: what they report, and that a flow
// outliving its page still does its work but reports nothing.
class SettingsControllerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aDeletionOutlivingItsPageEmptiesTheTablesAndShowsNothing();
    void aFailedWriteIsReportedAndNeverCalledSaved_data();
    void aFailedWriteIsReportedAndNeverCalledSaved();
    void detailsSavedAfterThePageIsLeftAreStoredWithoutAMessage();
    void theChosenThemeModeShowsBeforeItsWriteEnds();

private:
    // The returned pointer does not own the store: AppServices does, so it must not be used after
    // another store is opened.
    RecordingPreferenceStore* openSettings(RecordingPreferenceStore::Mode mode);
    static int patientCount();

    QTemporaryDir m_home;
};

void SettingsControllerTest::initTestCase() {
    QVERIFY(m_home.isValid());
    // Set before the first test runs, so that the database and backups of this run land in the
    // temporary home and not in the user's Documents.
    qputenv("TESSALORAN_DOCUMENTS_DIR", m_home.filePath("Documents").toUtf8());
}

void SettingsControllerTest::init() { openSettings(RecordingPreferenceStore::Mode::Immediate); }

// Without this, the failure bar left by one test would still be showing when a later test checks
// that there is none.
void SettingsControllerTest::cleanup() { MessageBars::instance().dismiss(); }

RecordingPreferenceStore* SettingsControllerTest::openSettings(RecordingPreferenceStore::Mode mode) {
    // English is stored explicitly because the default locale is Arabic, and the failure message
    // is compared as English text.
    auto store = std::make_unique<RecordingPreferenceStore>(QMap<QString, QString>{{"locale", "en"}}, mode);
    // Taken before the move, which leaves the local unique_ptr empty.
    RecordingPreferenceStore* handle = store.get();
    AppServices::instance().open(std::move(store));
    return handle;
}

// Blocks on the result, so each call gives the count as the database has it at that moment and can
// be polled by QTRY_COMPARE.
int SettingsControllerTest::patientCount() {
    return DatabaseService::instance()
        .run([](SQLite::Database& db) { return db.execAndGet("SELECT COUNT(*) FROM patients").getInt(); })
        .result();
}

void SettingsControllerTest::aDeletionOutlivingItsPageEmptiesTheTablesAndShowsNothing() {
    const LocalTimestamp now = LocalTimestamp::fromDateTime(QDateTime::currentDateTime());
    // Waits for the insert, so that the table holds a row before the deletion starts; otherwise a
    // count of 0 would prove nothing.
    DatabaseService::instance()
        .patients()
        .insertPatientRow(Patient({.id = "p1", .name = "Nour", .createdAt = now, .updatedAt = now}).toRow())
        .waitForFinished();

    auto controller = std::make_unique<SettingsController>();
    controller->deleteAllData();
    // Destroyed straight after the call and before the event loop runs again, so the rest of the
    // deletion has to finish without its controller.
    controller.reset();

    QTRY_COMPARE(patientCount(), 0);
    // The rows may be gone before a message would appear, so the event loop gets 50 ms more to
    // show one.
    QTest::qWait(50);
    QVERIFY(!MessageBars::instance().showing());
}

void SettingsControllerTest::aFailedWriteIsReportedAndNeverCalledSaved_data() {
    QTest::addColumn<int>("flow");
    // The number selects the branch in the test: 0 and 1 save details, any other value sets the
    // logo.
    QTest::newRow("clinic details") << 0;
    QTest::newRow("doctor details") << 1;
    QTest::newRow("logo") << 2;
}

void SettingsControllerTest::aFailedWriteIsReportedAndNeverCalledSaved() {
    QFETCH(int, flow);
    openSettings(RecordingPreferenceStore::Mode::Failing);
    SettingsController controller;
    if (flow == 0)
        controller.saveClinicDetails("Nour", "", "", "");
    else if (flow == 1)
        controller.saveDoctorDetails("Dr. Mona", "");
    else
        controller.useClinicLogo("/images/logo.png");

    QTRY_VERIFY(MessageBars::instance().showing());
    QCOMPARE(MessageBars::instance().kind(), MessageBars::Kind::Failure);
    // "disk full" is the text of the AppError the failing store puts in its future; the words
    // before it are the program's own.
    QCOMPARE(MessageBars::instance().text(), "Failed to save settings: disk full");
}

void SettingsControllerTest::detailsSavedAfterThePageIsLeftAreStoredWithoutAMessage() {
    RecordingPreferenceStore* store = openSettings(RecordingPreferenceStore::Mode::Deferred);
    auto controller = std::make_unique<SettingsController>();
    controller->saveClinicDetails(" Nour Clinic ", " 0100 ", " info@nour.example ", " 12 Nile St ", " +966 ");
    controller.reset();
    // Each write starts when the one before it is durable.
    for (int written = 1; written <= 5; ++written) {
        // Waiting comes before releasing, since releasing too early would find nothing pending.
        // Exactly one key more per round also shows that the writes are not started together: the
        // second key appears only after the first release.
        QTRY_COMPARE(store->writtenKeys.size(), written);
        store->releasePending();
    }
    QCOMPARE(store->writtenKeys, QStringList({"clinic_name", "clinic_phone", "clinic_email", "clinic_address",
                                              "whatsapp_country_code"}));
    // The values were passed with spaces around them, and the country code with a plus: " +966 "
    // has to read back as "966".
    QCOMPARE(AppServices::instance().clinicName(), "Nour Clinic");
    QCOMPARE(AppServices::instance().clinicAddress(), "12 Nile St");
    QCOMPARE(AppServices::instance().whatsappCountryCode(), "966");
    QTest::qWait(50);
    QVERIFY(!MessageBars::instance().showing());
}

void SettingsControllerTest::theChosenThemeModeShowsBeforeItsWriteEnds() {
    RecordingPreferenceStore* store = openSettings(RecordingPreferenceStore::Mode::Deferred);
    SettingsController controller;
    // The starting mode has to differ from Dark, or choosing Dark would change nothing and emit no
    // signal.
    QCOMPARE(controller.themeMode(), AppServices::ThemeMode::System);
    QSignalSpy shown(&controller, &SettingsController::themeModeChanged);
    QSignalSpy written(&AppServices::instance(), &AppServices::themeModeChanged);

    controller.chooseThemeMode(AppServices::ThemeMode::Dark);
    QCOMPARE(controller.themeMode(), AppServices::ThemeMode::Dark);
    QCOMPARE(shown.size(), 1);
    // The controller has announced the choice while the store still holds the write open, so
    // AppServices has not announced it yet.
    QCOMPARE(written.size(), 0);

    store->releasePending();
    QTRY_COMPARE(written.size(), 1);
    QCOMPARE(AppServices::instance().themeMode(), AppServices::ThemeMode::Dark);
}

QTEST_MAIN(SettingsControllerTest)
#include "tst_SettingsController.moc"
