/*
 * Runs the backup and restore flows of BackupController against the process-wide AppServices,
 * DatabaseService and MessageBars, with the files kept in a temporary folder. Those three outlive
 * each test, so init() opens fresh settings, empties the database and removes the backup folder,
 * and cleanup() closes the bar and frees the clock. A test starts a flow, lets the event loop run
 * until a flag drops or a stored value changes, then looks at the bar, the files and the records.
 * Where the controller is destroyed in mid-flow, only the shared services can tell that the work
 * was finished.
 */
#include "core/AppError.h"
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/Patient.h"
#include "features/backup/BackupController.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/common/MessageBars.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Settings that are read but can no longer be saved, as on a full or read-only disk.
class UnsavableStore : public MemoryPreferenceStore {
public:
    using MemoryPreferenceStore::MemoryPreferenceStore;
    // The error travels in the returned future and is not thrown from the call, so it reaches
    // whoever waits for the save. Its text comes back at the end of the warning expected below.
    QFuture<void> persist(const QString&, const QString&) override {
        return QtFuture::makeExceptionalFuture<void>(AppError(QStringLiteral("Could not save the settings file")));
    }
};

} // namespace

// The backup page's flows without the page: their flags and bars, and that a flow
// outliving its page finishes its work but shows and changes nothing.
class BackupControllerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aBackupRaisesItsFlagAndShowsThePathForFiveSeconds();
    void aBackupWhoseTimeCannotBeSavedShowsItsPathThenAWarning();
    void aBackupOutlivingItsPageIsWrittenWithoutAMessage();
    void aRestoreOutlivingItsPageReplacesTheRecordsWithoutAMessage();
    void aCancelledPickerEndsTheRestoreSilently();
    void aMissingFileFailsTheRestoreWithTheFileSystemsText();

private:
    static int patientCount();
    static void addPatient(const QString& id);
    QString backupFolder() const { return m_documents.filePath("Tessaloran/backups"); }

    // Lives as long as the test object, so one folder serves all the tests and is deleted with it.
    QTemporaryDir m_documents;
};

void BackupControllerTest::initTestCase() {
    QVERIFY(m_documents.isValid());
    // Runs once before the first init(), so the variable is in place before the settings are
    // opened or a backup is made.
    qputenv("TESSALORAN_DOCUMENTS_DIR", m_documents.path().toUtf8());
}

void BackupControllerTest::init() {
    // A new store holds no "last_backup" from the test before. The locale is fixed because the
    // tests compare English texts.
    AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(QMap<QString, QString>{{"locale", "en"}}));
    DatabaseService::instance().clearAllData().waitForFinished();
    // Several tests expect exactly one file in this folder, so what an earlier test wrote has to
    // go.
    QDir(backupFolder()).removeRecursively();
}

void BackupControllerTest::cleanup() {
    // A bar left open would fail the next test that checks that none is showing.
    MessageBars::instance().dismiss();
    Clock::useSystemTime();
}

int BackupControllerTest::patientCount() {
    // result() blocks until the query is done, so the count can be polled by QTRY_COMPARE.
    return DatabaseService::instance()
        .run([](SQLite::Database& db) { return db.execAndGet("SELECT COUNT(*) FROM patients").getInt(); })
        .result();
}

void BackupControllerTest::addPatient(const QString& id) {
    const LocalTimestamp now = Clock::nowTimestamp();
    DatabaseService::instance()
        .patients()
        .insertPatientRow(Patient({.id = id, .name = "Nour", .createdAt = now, .updatedAt = now}).toRow())
        .waitForFinished();
}

void BackupControllerTest::aBackupRaisesItsFlagAndShowsThePathForFiveSeconds() {
    // The fixed second shows up in the file name as 09-05-02, while the stored time of the last
    // backup stops at the minute, 09:05.
    Clock::setFixed(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 2)));
    BackupController controller;
    QSignalSpy changes(&controller, &BackupController::stateChanged);
    controller.createBackup();
    QVERIFY(controller.isBackingUp());
    QVERIFY(!controller.isRestoring());
    // A second press while the first runs starts nothing.
    controller.createBackup();

    QTRY_VERIFY(!controller.isBackingUp());
    // One change raises the flag and one lowers it; the ignored second press must add none.
    QCOMPARE(changes.size(), 2);
    const QString path = backupFolder() + "/tessaloran_backup_2025-03-07_09-05-02.json";
    QCOMPARE(MessageBars::instance().kind(), MessageBars::Kind::Success);
    // U+2066 and U+2069 isolate the path as left-to-right text, so that it keeps its order inside
    // a right-to-left message.
    QCOMPARE(MessageBars::instance().text(), QStringLiteral("Backup created successfully!\n") + QChar(0x2066) + path + QChar(0x2069));
    QCOMPARE(AppServices::instance().lastBackup(), "2025-03-07 09:05");
    QCOMPARE(QDir(backupFolder()).entryList(QDir::Files).size(), 1);

    // Longer than the usual four seconds, so the path can be read.
    QTest::qWait(4500);
    QVERIFY(MessageBars::instance().showing());
    // With the 4.5 seconds already waited, the bar has to close before about 6 seconds, which
    // leaves a five-second bar one second of slack.
    QTRY_VERIFY_WITH_TIMEOUT(!MessageBars::instance().showing(), 1500);
}

void BackupControllerTest::aBackupWhoseTimeCannotBeSavedShowsItsPathThenAWarning() {
    // Replaces the store that init() opened; the init() of the next test puts a plain one back.
    AppServices::instance().open(std::make_unique<UnsavableStore>(QMap<QString, QString>{{"locale", "en"}}));
    BackupController controller;
    controller.createBackup();
    QTRY_VERIFY(!controller.isBackingUp());
    QCOMPARE(MessageBars::instance().kind(), MessageBars::Kind::Success);
    QVERIFY(MessageBars::instance().text().startsWith("Backup created successfully!\n"));
    QCOMPARE(QDir(backupFolder()).entryList(QDir::Files).size(), 1);

    // The amber bar waits until the green one is gone, here closed by the user.
    MessageBars::instance().dismiss();
    QTRY_COMPARE(MessageBars::instance().kind(), MessageBars::Kind::Warning);
    QCOMPARE(MessageBars::instance().text(),
             "Backup warning: The backup is complete, but its time could not be recorded: Could not save the settings file");
    QVERIFY(MessageBars::instance().showing());
}

void BackupControllerTest::aBackupOutlivingItsPageIsWrittenWithoutAMessage() {
    // The controller will be gone by the end of the flow, so the signal of the settings is watched
    // instead.
    QSignalSpy settings(&AppServices::instance(), &AppServices::lastBackupChanged);
    auto controller = std::make_unique<BackupController>();
    controller->createBackup();
    // No event loop runs between the start and this line, so the controller goes while its flow is
    // still under way.
    controller.reset();

    QTRY_COMPARE(settings.size(), 1); // "last_backup", written after the file
    QCOMPARE(QDir(backupFolder()).entryList(QDir::Files).size(), 1);
    // Gives a late message time to appear before its absence is checked.
    QTest::qWait(50);
    QVERIFY(!MessageBars::instance().showing());
}

void BackupControllerTest::aRestoreOutlivingItsPageReplacesTheRecordsWithoutAMessage() {
    addPatient("p1");
    addPatient("p2");
    {
        BackupController writer;
        writer.createBackup();
        QTRY_VERIFY(!writer.isBackingUp());
    }
    const QString path = QDir(backupFolder()).entryInfoList(QDir::Files).constFirst().filePath();
    // Closes the success bar of the backup, so that a bar seen at the end could only come from the
    // restore.
    MessageBars::instance().dismiss();
    // With the table emptied, a count of 2 can only come from the restored file.
    DatabaseService::instance().clearAllData().waitForFinished();

    auto controller = std::make_unique<BackupController>();
    controller->beginRestore();
    controller->restoreFrom(path);
    controller.reset();

    QTRY_COMPARE(patientCount(), 2);
    QTest::qWait(50);
    QVERIFY(!MessageBars::instance().showing());
}

void BackupControllerTest::aCancelledPickerEndsTheRestoreSilently() {
    BackupController controller;
    controller.beginRestore();
    QVERIFY(controller.isRestoring());
    QVERIFY(!controller.isBackingUp());
    controller.cancelRestore();
    QVERIFY(!controller.isRestoring());
    QVERIFY(!MessageBars::instance().showing());
}

void BackupControllerTest::aMissingFileFailsTheRestoreWithTheFileSystemsText() {
    addPatient("p1");
    BackupController controller;
    controller.beginRestore();
    controller.restoreFrom(m_documents.filePath("gone.json"));
    QTRY_VERIFY(!controller.isRestoring());
    QCOMPARE(MessageBars::instance().kind(), MessageBars::Kind::Failure);
    const QString text = MessageBars::instance().text();
    // The wording between prefix and file name belongs to the system and may differ, so only these
    // two parts are compared.
    QVERIFY2(text.startsWith("Restore failed: ") && text.contains("gone.json"), qPrintable(text));
    // A restore that fails must leave the existing records alone.
    QCOMPARE(patientCount(), 1);
}

QTEST_MAIN(BackupControllerTest)
#include "tst_BackupController.moc"
