/*
 * Runs the program with --export-prescription and judges it by its exit code, its error text and
 * what is left on disk. One temporary home serves the whole class: initTestCase first writes the
 * settings and the database rows there, and run then hands the same two paths to every run. The
 * success case reads the written PDF back, while the table of failures and the pipe case check the
 * message and that no ordinary file appeared.
 */
#include "features/document/PdfReadBack.h"
#include "app/ProgramRun.h"
#include "data/AsyncWait.h"

#include "data/DatabaseService.h"
#include "data/Patient.h"
#include "data/Prescription.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The parse result is dereferenced unchecked, so the text must be a timestamp that parses.
LocalTimestamp at(const char* text) { return *LocalTimestamp::parse(QString::fromLatin1(text)); }

} // namespace

// --export-prescription as a user or a script runs it.
class PrescriptionExportCommandTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests here and deleted with its contents when the test object goes.
    QTemporaryDir m_home;

    QString documents() const { return m_home.filePath(QStringLiteral("Documents")); }
    QString settingsFile() const { return m_home.filePath(QStringLiteral("settings.ini")); }

    ProgramRun run(const QStringList& arguments) {
        return ProgramRun::of(arguments, {{QStringLiteral("TESSALORAN_DOCUMENTS_DIR"), documents()},
                                          {QStringLiteral("TESSALORAN_SETTINGS_FILE"), settingsFile()}});
    }

private slots:
    // Qt Test calls this once before the first test, so the runs find the rows already stored.
    void initTestCase() {
        {
            // The inner scope matters: QSettings writes pending values at the latest in its
            // destructor, so the file is complete before a run reads it.
            QSettings settings(settingsFile(), QSettings::IniFormat);
            // The expected messages and the "Patient:" label are English, so the locale is fixed.
            settings.setValue(QStringLiteral("locale"), QStringLiteral("en"));
            settings.setValue(QStringLiteral("clinic_name"), QStringLiteral("Nile Clinic"));
        }
        const LocalTimestamp created = at("2025-03-05T15:07:00.000");
        DatabaseService database(DocumentsFolder::at(documents()));
        resultOf(database.patients().insertPatientRow(
            Patient({.id = "p1", .name = "Sarah Johnson", .createdAt = created, .updatedAt = created}).toRow()));
        resultOf(database.prescriptions().insertPrescriptionRow(
            Prescription({.id = "rx1", .patientId = "p1", .medications = {Medication({.name = "Ventolin"})}, .createdAt = created})
                .toRow()));
        // No patient with the id "gone" is inserted; the "patient deleted" row depends on that.
        resultOf(database.prescriptions().insertPrescriptionRow(
            Prescription({.id = "orphan", .patientId = "gone", .createdAt = created}).toRow()));
    }

    void writesThePrescriptionAsPdf() {
        const QString file = m_home.filePath(QStringLiteral("rx1.pdf"));
        const ProgramRun outcome = run({QStringLiteral("--export-prescription"), QStringLiteral("rx1"), file});
        QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        PdfReadBack pdf(written.readAll());
        QCOMPARE(pdf.pageCount(), 1);
        const QString text = pdf.text(0);
        // The expected strings hold no blanks: "Nile Clinic" from the settings is looked for as
        // "NileClinic".
        QVERIFY2(text.contains(QStringLiteral("NileClinic")) && text.contains(QStringLiteral("Patient:SarahJohnson"))
                     && text.contains(QStringLiteral("1Ventolin")),
                 qPrintable(text));
    }

    // Exit code 1 stands for a complete command that failed, 2 for a command line with an argument
    // missing.
    void failuresSayWhy_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown id") << QStringList{"--export-prescription", "nope", "out.pdf"} << 1
                                    << "There is no prescription with the id nope";
        QTest::newRow("patient deleted") << QStringList{"--export-prescription", "orphan", "out.pdf"} << 1
                                         << "was deleted";
        QTest::newRow("unwritable file") << QStringList{"--export-prescription", "rx1", "no-such-folder/out.pdf"} << 1
                                         << "could not be written";
        QTest::newRow("no file") << QStringList{"--export-prescription", "rx1"} << 2 << "exactly one output file";
        QTest::newRow("no id") << QStringList{"--export-prescription"} << 2 << "Missing value";
    }
    void failuresSayWhy() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // Only rows with three arguments name an output file. It is moved under m_home, so
        // "no-such-folder/out.pdf" points into a folder that does not exist there.
        if (arguments.size() == 3)
            arguments[2] = m_home.filePath(arguments.at(2));
        const ProgramRun outcome = run(arguments);
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.errors.contains(message), qPrintable(outcome.errors));
        // The rows share this path, so a file left by one would fail the following rows too.
        QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("out.pdf"))));
    }

#ifdef Q_OS_UNIX
    // A pipe (like a device) stays what it is; the command says why it wrote nothing.
    void aPipeIsNotReplaced() {
        const QString pipe = m_home.filePath(QStringLiteral("pipe.pdf"));
        // Nothing reads from this pipe, so a plain blocking open for writing would wait for a
        // reader instead of returning an error.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const ProgramRun outcome = run({QStringLiteral("--export-prescription"), QStringLiteral("rx1"), pipe});
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY2(outcome.errors.contains(QStringLiteral("pipe.pdf could not be written: it is not a regular file")),
                 qPrintable(outcome.errors));
        // isFile is true only for regular files, so a pipe swapped for a real PDF would fail here
        // even though the path still exists.
        const QFileInfo after(pipe);
        QVERIFY(after.exists() && !after.isFile());
    }
#endif
};

QTEST_MAIN(PrescriptionExportCommandTest)
#include "tst_PrescriptionExportCommand.moc"
