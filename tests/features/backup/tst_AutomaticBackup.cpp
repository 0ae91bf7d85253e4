/*
 * Moves a fixed clock from one moment to the next, asks AutomaticBackup to write if a backup is
 * due, and checks the files, the written signal, the failure state and the message bar.
 * AutomaticBackup, AppServices and MessageBars are shared instances that outlive a case, so init()
 * and cleanup() reset the preferences, folder, message and clock between cases.
 */
#include "core/BlockingWait.h"
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "features/backup/AutomaticBackup.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/common/MessageBars.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The backup the program writes by itself: once a day unless turned off, and a
// failure that stays marked until one succeeds.
class AutomaticBackupTest : public QObject {
    Q_OBJECT

private slots:
    // The variable is set once, before init() first opens the services, and the cases share this
    // one documents folder.
    void initTestCase() {
        QVERIFY(m_documents.isValid());
        qputenv("TESSALORAN_DOCUMENTS_DIR", m_documents.path().toUtf8());
    }
    void init() {
        // New in-memory preferences for each case, so neither the switch nor the last backup's
        // time carries over; the English locale fixes texts such as "Never".
        AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(QMap<QString, QString>{{"locale", "en"}}));
        QDir(m_documents.filePath("Tessaloran/backups")).removeRecursively();
        // The failure case puts a plain file at this path, which removeRecursively() is not meant
        // for, so both forms are removed.
        QFile::remove(m_documents.filePath("Tessaloran/backups"));
    }
    void cleanup() {
        MessageBars::instance().dismiss();
        Clock::useSystemTime();
    }

    void writesOneADayUnlessTurnedOff_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void writesOneADayUnlessTurnedOff() {
        QFETCH(bool, on);
        blockingWait(AppServices::instance().setAutomaticBackups(on));
        AutomaticBackup& automatic = AutomaticBackup::instance();
        QSignalSpy written(&automatic, &AutomaticBackup::written);
        // 17:00 falls on a day that already has its backup. One second past midnight is due again,
        // only about 16 hours after the last one: the calendar day counts, not 24 hours.
        for (const QDateTime& moment : {QDateTime(QDate(2025, 3, 7), QTime(8, 0)), QDateTime(QDate(2025, 3, 7), QTime(17, 0)),
                                        QDateTime(QDate(2025, 3, 8), QTime(0, 0, 1))}) {
            Clock::setFixed(moment);
            blockingWait(automatic.writeIfDue());
        }
        const QStringList expected = on ? QStringList{"tessaloran_auto_2025-03-07_08-00-00.json", "tessaloran_auto_2025-03-08_00-00-01.json"}
                                        : QStringList();
        QCOMPARE(QDir(autoFolder()).entryList(QDir::Files, QDir::Name), expected);
        QCOMPARE(written.size(), expected.size());
        QVERIFY(!automatic.failed());
        // The time is shown to the minute, so 00:00:01 reads 00:00.
        QCOMPARE(AppServices::instance().lastBackup(), on ? "2025-03-08 00:00" : "Never");
    }

    void aFailureIsShownAndMarkedUntilOneSucceeds() {
        Clock::setFixed(QDateTime(QDate(2025, 3, 7), QTime(8, 0)));
        AutomaticBackup& automatic = AutomaticBackup::instance();
        // A file where the backups folder would go.
        QVERIFY(QDir().mkpath(m_documents.filePath("Tessaloran")));
        QFile blocker(m_documents.filePath("Tessaloran/backups"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        blockingWait(automatic.writeIfDue());
        QVERIFY(automatic.failed());
        // The reason must name the path that stood in the way, in the platform's own notation.
        QVERIFY2(automatic.failure().contains(QDir::toNativeSeparators(blocker.fileName())), qPrintable(automatic.failure()));
        QCOMPARE(MessageBars::instance().kind(), MessageBars::Kind::Warning);
        QCOMPARE(MessageBars::instance().text(), "Automatic backup failed: " + automatic.failure());

        // The clock hasn't moved, so this second try on the same day shows that a failed attempt
        // doesn't use up the day's backup.
        QVERIFY(blocker.remove());
        blockingWait(automatic.writeIfDue());
        QVERIFY(!automatic.failed());
        QCOMPARE(QDir(autoFolder()).entryList(QDir::Files).size(), 1);
    }

private:
    QString autoFolder() const { return m_documents.filePath("Tessaloran/backups/auto"); }

    QTemporaryDir m_documents;
};

QTEST_MAIN(AutomaticBackupTest)
#include "tst_AutomaticBackup.moc"
