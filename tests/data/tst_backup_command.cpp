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

struct Outcome {
    int exitCode = -1;
    QString output;
    QString errors;
};

// The real program, with its Documents folder and settings file in `scratch`.
Outcome runProgram(const QString& documents, const QString& settingsFile, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALORAN_DOCUMENTS_DIR"), documents);
    environment.insert(QStringLiteral("TESSALORAN_SETTINGS_FILE"), settingsFile);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the data commands need no display at all
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSALORAN_EXECUTABLE), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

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
        QVERIFY(QDir().mkpath(documents));
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("clinic_name"), QStringLiteral("عيادة النور"));
        }
        DatabaseService database(DocumentsFolder::at(documents));
        resultOf(database.patients().insertPatientRow(patient("p1", "علي")));

        const Outcome backup = runProgram(documents, settingsFile, {QStringLiteral("--backup")});
        QCOMPARE(backup.exitCode, 0);
        const QString path = backup.output.trimmed();
        QVERIFY2(path.startsWith(QDir::toNativeSeparators(documents + "/Tessaloran/backups/tessaloran_backup_")),
                 qPrintable(path));
        QVERIFY(QFile(path).open(QIODevice::ReadOnly));
        QVERIFY(QSettings(settingsFile, QSettings::IniFormat).contains(QStringLiteral("last_backup")));

        resultOf(database.patients().deletePatientWithRecords("p1"));
        resultOf(database.patients().insertPatientRow(patient("p2", "Sara")));
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("clinic_name"), QStringLiteral("Changed"));
        }

        const Outcome restore = runProgram(documents, settingsFile, {QStringLiteral("--restore"), path});
        QCOMPARE(restore.errors, QString());
        QCOMPARE(restore.exitCode, 0);
        const QList<Row> rows = resultOf(database.patients().queryPatients());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.constFirst(), patient("p1", "علي"));
        QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("clinic_name")).toString(),
                 QStringLiteral("عيادة النور"));
    }

    void failures_data() {
        QTest::addColumn<bool>("documentsExist");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorStart");
        QTest::newRow("restore of a missing file") << true << QStringList{"--restore", "missing.json"} << 1
                                                   << "Could not read missing.json";
        QTest::newRow("no Documents folder") << false << QStringList{"--backup"} << 1 << "The Documents folder ";
        QTest::newRow("both at once") << true << QStringList{"--backup", "--restore", "x.json"} << 2 << "Give either";
    }
    void failures() {
        QFETCH(bool, documentsExist);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorStart);
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        if (documentsExist)
            QVERIFY(QDir().mkpath(documents));
        const Outcome outcome = runProgram(documents, scratch.filePath(QStringLiteral("settings.ini")), arguments);
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.errors.startsWith(errorStart), qPrintable(outcome.errors));
        QCOMPARE(outcome.output, QString());
    }
};

QTEST_GUILESS_MAIN(BackupCommandTest)
#include "tst_backup_command.moc"
