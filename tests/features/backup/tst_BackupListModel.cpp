/*
 * Makes one backup of each kind through the backup service, adds a file written by hand, and
 * checks the rows that BackupListModel builds from the folder. The folder variable and the
 * settings must be set before the service is used. The model fills some time after reload(), so
 * the rows are read only once all four are there.
 */
#include "core/BlockingWait.h"
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "features/backup/BackupListModel.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The list of backups on the backup page: every kind, newest first, with the counts
// a backup carries and none for a file without them.
class BackupListModelTest : public QObject {
    Q_OBJECT

private slots:
    void listsEveryKindNewestFirst() {
        QTemporaryDir documents;
        QVERIFY(documents.isValid());
        qputenv("TESSALORAN_DOCUMENTS_DIR", documents.path().toUtf8());
        AppServices::instance().open(std::make_unique<MemoryPreferenceStore>());
        BackupService& service = DatabaseService::instance().backup();
        const QDateTime day(QDate(2025, 3, 7), QTime(9, 0));
        // The clock moves on a minute before each backup: 09:00 manual, 09:01 restore point, 09:02
        // automatic. Their names therefore give a known order, the reverse of the order in which
        // they are made.
        Clock::setFixed(day);
        const QString manual = blockingWait(service.createBackup(AppServices::instance())).path;
        Clock::setFixed(day.addSecs(60));
        // Deleting all records first writes a restore point, and its path is what comes back.
        const QString restorePoint = blockingWait(service.deleteAllRecords(AppServices::instance()));
        Clock::setFixed(day.addSecs(120));
        const QString automatic =
            blockingWait(service.createBackup(AppServices::instance(), BackupService::Kind::Automatic)).path;
        Clock::useSystemTime();
        // The backups are ordered by the moment in their names, a file copied in by hand
        // (without counts) by its file time: today's.
        const QString foreign = documents.filePath("Tessaloran/backups/old.json");
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"patients": []})");
        file.close();
        const QStringList newestFirst{foreign, automatic, restorePoint, manual};

        BackupListModel model;
        // Attached before the reload, so that the tester also checks the signals sent while the
        // rows arrive. What it finds is reported as a failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reload();
        QTRY_COMPARE(model.count(), 4);
        const auto at = [&model](int row, int role) { return model.data(model.index(row), role); };
        QStringList paths;
        for (int row = 0; row < model.count(); ++row)
            paths.append(at(row, BackupListModel::PathRole).toString());
        QStringList expected;
        for (const QString& path : newestFirst)
            expected.append(QDir::toNativeSeparators(path));
        QCOMPARE(paths, expected);
        // A file whose name tells no kind is listed as a manual backup.
        QCOMPARE(at(0, BackupListModel::KindRole).value<BackupListModel::Kind>(), BackupListModel::Kind::Manual);
        QCOMPARE(at(1, BackupListModel::KindRole).value<BackupListModel::Kind>(), BackupListModel::Kind::Automatic);
        QCOMPARE(at(2, BackupListModel::KindRole).value<BackupListModel::Kind>(), BackupListModel::Kind::RestorePoint);
        QCOMPARE(at(0, BackupListModel::CountsKnownRole).toBool(), false);
        // -1 stands for an unknown count, to keep it apart from the true 0 of the manual backup in
        // row 3.
        QCOMPARE(at(0, BackupListModel::PatientsRole).toInt(), -1);
        QCOMPARE(at(3, BackupListModel::CountsKnownRole).toBool(), true);
        QCOMPARE(at(3, BackupListModel::PatientsRole).toInt(), 0);
    }
};

QTEST_MAIN(BackupListModelTest)
#include "tst_BackupListModel.moc"
