/*
 * Tests the backup and restore commands end to end by starting the built program as a child
 * process and checking its exit code, its two output streams and the files it leaves behind. Each
 * test works in its own temporary folder, which holds both the Documents folder and the settings
 * file, so tests share no state. Where records matter, the test writes and reads them through a
 * DatabaseService on the same Documents folder that the child uses. A successful backup prints its
 * path on standard output, and the tests pass that path to the restore or open it.
 */
#include "AsyncWait.h"
#include "data/DatabaseService.h"
#include "data/Patient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The exit code stays -1 unless the program ended normally, so a crash or timeout cannot match the
// 0, 1 or 2 that the tests expect.
struct Outcome {
    int exitCode = -1;
    QString output;
    QString errors;
};

// The real program, with its Documents folder and settings file in `scratch`.
Outcome runProgram(const QString& documents, const QString& settingsFile, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables must be set, since the rest of the environment is inherited from the test
    // run.
    environment.insert(QStringLiteral("TESSALORAN_DOCUMENTS_DIR"), documents);
    environment.insert(QStringLiteral("TESSALORAN_SETTINGS_FILE"), settingsFile);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the data commands need no display at all
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSALORAN_EXECUTABLE), arguments);
    // A program that fails to start or runs longer than 60 seconds gives the default Outcome: -1
    // and two empty strings. Callers should therefore check the exit code, as empty errors alone
    // do not mean success.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The creation and update times are fixed, so two calls with the same arguments give equal rows.
// The tests rely on this to compare a patient read from the database with a freshly built one.
Row patient(const QString& id, const QString& name) {
    const LocalTimestamp created = *LocalTimestamp::parse(u"2025-03-07T09:05:02.123456");
    return Patient({.id = id, .name = name, .createdAt = created, .updatedAt = created}).toRow();
}

} // namespace

class BackupCommandTest : public QObject {
    Q_OBJECT

private slots:
    void backupThenRestore() {
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        const QString settingsFile = scratch.filePath(QStringLiteral("settings.ini"));
        {
            // The inner scope matters: QSettings writes pending changes when it is destroyed, so
            // the file is on disk before the child process reads it.
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("clinic_name"), QStringLiteral("عيادة النور"));
        }
        // Declared after the temporary folder and so destroyed before it, which ends the use of
        // the database before its folder is removed.
        DatabaseService database(DocumentsFolder::at(documents));
        resultOf(database.patients().insertPatientRow(patient("p1", "علي")));

        const Outcome backup = runProgram(documents, settingsFile, {QStringLiteral("--backup")});
        QCOMPARE(backup.exitCode, 0);
        const QString path = backup.output.trimmed();
        QVERIFY2(path.startsWith(QDir::toNativeSeparators(documents + "/Tessaloran/backups/tessaloran_backup_")),
                 qPrintable(path));
        QVERIFY(QFile(path).open(QIODevice::ReadOnly));
        // Read through a new QSettings, because the child process wrote this key.
        QVERIFY(QSettings(settingsFile, QSettings::IniFormat).contains(QStringLiteral("last_backup")));

        // Records and settings are both changed after the backup, so the restore has to bring back
        // each of them.
        resultOf(database.patients().deletePatientWithRecords("p1"));
        resultOf(database.patients().insertPatientRow(patient("p2", "Sara")));
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("clinic_name"), QStringLiteral("Changed"));
        }

        const Outcome restore = runProgram(documents, settingsFile, {QStringLiteral("--restore"), path});
        // Compared before the exit code so that a failed restore shows its message in the test
        // log.
        QCOMPARE(restore.errors, QString());
        QCOMPARE(restore.exitCode, 0);
        const QList<Patient> read = resultOf(database.patients().queryPatients()).list;
        // The list must hold p1 alone: p2, added after the backup, has to be gone, so a restore
        // that merged records would fail here.
        QCOMPARE(read, QList<Patient>{Patient::fromRow(patient("p1", "علي"))});
        QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("clinic_name")).toString(),
                 QStringLiteral("عيادة النور"));
    }

    // The records are replaced only when the settings that go with them can be saved.
    void restoreWithSettingsThatCannotBeSavedChangesNothing() {
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        DatabaseService database(DocumentsFolder::at(documents));
        resultOf(database.patients().insertPatientRow(patient("p1", "علي")));
        // The backup uses a settings path that can be written. Only the restore below gets the
        // blocked one, so its failure can come only from there.
        const Outcome backup = runProgram(documents, scratch.filePath(QStringLiteral("settings.ini")), {"--backup"});
        QCOMPARE(backup.exitCode, 0);
        resultOf(database.patients().deletePatientWithRecords("p1"));
        resultOf(database.patients().insertPatientRow(patient("p2", "Sara")));

        const QString settingsFile = blockedSettingsFile(scratch);
        const Outcome restore = runProgram(documents, settingsFile, {"--restore", backup.output.trimmed()});
        QCOMPARE(restore.exitCode, 1);
        QVERIFY2(restore.errors.startsWith("Could not save the settings file " + QDir::toNativeSeparators(settingsFile)),
                 qPrintable(restore.errors));
        // p2 is still present and p1 has not come back, which shows that the failed restore left
        // the records as they were.
        QCOMPARE(resultOf(database.patients().queryPatients()).list, QList<Patient>{Patient::fromRow(patient("p2", "Sara"))});
    }

    // The backup is whole and kept: only the time of the last backup is missing.
    void backupWhoseTimeCannotBeSavedSucceedsWithAWarning() {
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        const QString settingsFile = blockedSettingsFile(scratch);
        const Outcome backup = runProgram(documents, settingsFile, {"--backup"});
        QCOMPARE(backup.exitCode, 0);
        QVERIFY2(backup.errors.startsWith("The backup is complete, but its time could not be recorded: Could not save the "
                                          "settings file " + QDir::toNativeSeparators(settingsFile)),
                 qPrintable(backup.errors));
        // The warning goes to standard error, so standard output still holds just the path.
        QFile written(backup.output.trimmed());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("\"settings\": {"));
    }

    // Settings that cannot be read must not keep the clinic from its records.
    void unreadableSettingsAreSetAsideAndTheBackupIsMade() {
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        const QString settingsFile = scratch.filePath(QStringLiteral("settings.ini"));
        // A folder named settings.ini takes the file's place, which makes the settings unreadable.
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("settings.ini")));
        const Outcome backup = runProgram(documents, settingsFile, {"--backup"});
        QCOMPARE(backup.exitCode, 0);
        QVERIFY2(backup.errors.startsWith("The settings file could not be read; it was moved to "
                                          + QDir::toNativeSeparators(settingsFile) + ".unreadable-"),
                 qPrintable(backup.errors));
        QVERIFY(QFile::exists(backup.output.trimmed()));
        QVERIFY(QSettings(settingsFile, QSettings::IniFormat).contains(QStringLiteral("last_backup")));
        // The entry set aside is a folder, hence the QDir::Dirs filter. Moving it frees the
        // original path for the new settings file checked above.
        QCOMPARE(QDir(scratch.path()).entryList({"settings.ini.unreadable-*"}, QDir::Dirs).size(), 1);
    }

    void failures_data() {
        QTest::addColumn<bool>("documentsIsAFile");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorStart");
        // Only the start of each message is compared, so a row can leave out the part that varies,
        // such as the temporary path after "The folder ".
        QTest::newRow("restore of a missing file") << false << QStringList{"--restore", "missing.json"} << 1
                                                   << "Could not read missing.json";
        QTest::newRow("a file in the Documents folder's place") << true << QStringList{"--backup"} << 1
                                                                << "The folder ";
        // Conflicting arguments give 2, while a command that was tried and failed gives 1.
        QTest::newRow("both at once") << false << QStringList{"--backup", "--restore", "x.json"} << 2
                                      << "--backup and --restore cannot be used together";
    }
    void failures() {
        QFETCH(bool, documentsIsAFile);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorStart);
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        if (documentsIsAFile) {
            // Opening for writing creates an empty file at the Documents path, so no folder can be
            // made there.
            QFile file(documents);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const Outcome outcome = runProgram(documents, scratch.filePath(QStringLiteral("settings.ini")), arguments);
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.errors.startsWith(errorStart), qPrintable(outcome.errors));
        // A failed command must print nothing on standard output, where a backup path would
        // otherwise appear.
        QCOMPARE(outcome.output, QString());
    }

private:
    // A settings file that cannot be saved: a file stands where its folder should be.
    static QString blockedSettingsFile(const QTemporaryDir& scratch) {
        QFile blocker(scratch.filePath(QStringLiteral("config")));
        // QVERIFY cannot be used here because it returns without a value, so a failure ends the
        // whole test run.
        if (!blocker.open(QIODevice::WriteOnly))
            qFatal("cannot write the blocking file");
        // With "config" being a plain file, the folder needed for config/settings.ini cannot be
        // created. The blocking file stays until the temporary folder is removed.
        return scratch.filePath(QStringLiteral("config/settings.ini"));
    }
};

QTEST_GUILESS_MAIN(BackupCommandTest)
#include "tst_backup_command.moc"
