#include "AsyncWait.h"
#include "ClinicFixture.h"
#include "data/Appointment.h"
#include "data/Clock.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "settings/AppServices.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

LocalTimestamp at(const char* text) { return *LocalTimestamp::parse(QString::fromUtf8(text)); }

const QDateTime kNow(QDate(2025, 3, 7), QTime(9, 5, 2, 123));

void addSampleRecords(DatabaseService& database) {
    resultOf(database.patients().insertPatientRow(
        Patient({.id = "p1", .name = "علي حسن", .phone = "0100", .dateOfBirth = "", .gender = "ذكر",
                 .medicalHistory = "Asthma \"mild\"", .createdAt = at("2025-03-07T09:00:00.000123"),
                 .updatedAt = at("2025-03-07T09:00:00.000123")})
            .toRow()));
    resultOf(database.prescriptions().insertPrescriptionRow(
        Prescription({.id = "rx1", .patientId = "p1", .patientName = "علي حسن",
                      .medications = {Medication({.name = "Paracetamol", .form = "tablet"})},
                      .createdAt = at("2025-03-07T09:02:00.000")})
            .toRow()));
    resultOf(database.appointments().insertAppointmentRow(
        Appointment({.id = "a1", .patientId = "p1", .date = "2025-03-08", .time = "10:30", .durationMinutes = 45,
                     .createdAt = at("2025-03-07T09:01:00.000")})
            .toRow()));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(const QString& folder, const QByteArray& content) {
    const QString path = QDir(folder).filePath(QStringLiteral("chosen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture file");
    return path;
}

// What a restore must leave untouched when it fails.
struct ClinicSnapshot {
    QStringList patients, prescriptions, appointments;
    QMap<QString, QString> settings;
    bool operator==(const ClinicSnapshot&) const = default;
};

ClinicSnapshot snapshot(ClinicFixture& clinic) {
    return {clinic.dump("patients"), clinic.dump("prescriptions"), clinic.dump("appointments"), clinic.settings()};
}

const QMap<QString, QString> kSettings = {
    {"clinic_name", "عيادة الشفاء"}, {"doctor_name", "Dr. Sara"}, {"clinic_phone", "0100"}, {"locale", "en"},
    {"theme_mode", "dark"},          {"clinic_logo", "/images/logo.png"}};

} // namespace

class BackupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Clock::setFixed(kNow); }
    void cleanup() { Clock::useSystemTime(); }

    void backupFileLayout() {
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const QString path = resultOf(clinic.database().backup().createBackup());
        QCOMPARE(path, clinic.documentsPath() + "/Tessaloran/backups/tessaloran_backup_2025-03-07_09-05-02.json");
        const QByteArray expected = readFile(QStringLiteral(DATA_FIXTURES_DIR "/backup_layout.json"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(path), expected);
        QCOMPARE(AppServices::instance().lastBackup(), QStringLiteral("2025-03-07 09:05"));
    }

    void emptyDatabaseBackup() {
        ClinicFixture clinic;
        const QByteArray text = readFile(resultOf(clinic.database().backup().createBackup()));
        for (const char* line : {"\n  \"patients\": [],\n", "\n  \"prescriptions\": [],\n", "\n  \"appointments\": [],\n",
                                 "\n    \"clinic_name\": \"My Clinic\",\n", "\n    \"doctor_name\": \"Dr. \",\n",
                                 "\n    \"theme_mode\": \"system\",\n", "\n    \"locale\": \"ar\"\n  }\n}"})
            QVERIFY2(text.contains(line), line);
    }

    void restoreGivesBackTheSameRowsAndSettings() {
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const ClinicSnapshot before = snapshot(clinic);
        const QString path = resultOf(clinic.database().backup().createBackup());
        const QString lastBackup = AppServices::instance().lastBackup();

        resultOf(clinic.database().clearAllData());
        resultOf(clinic.database().patients().insertPatientRow(
            Patient({.id = "other", .name = "Other", .createdAt = at("2024-01-01"), .updatedAt = at("2024-01-01")}).toRow()));
        resultOf(AppServices::instance().setClinicName("Changed"));
        resultOf(AppServices::instance().setLocale("ar"));
        resultOf(AppServices::instance().setThemeMode(AppServices::ThemeMode::Light));

        resultOf(clinic.database().backup().restoreBackup(path));
        ClinicSnapshot after = snapshot(clinic);
        QCOMPARE(after.patients, before.patients);
        QCOMPARE(after.prescriptions, before.prescriptions);
        QCOMPARE(after.appointments, before.appointments);
        QCOMPARE(after.settings.value("theme_mode"), QStringLiteral("light")); // not restored
        after.settings["theme_mode"] = before.settings.value("theme_mode");
        QCOMPARE(after.settings.value("last_backup"), lastBackup);
        after.settings["last_backup"] = before.settings.value("last_backup");
        QCOMPARE(after.settings, before.settings);
    }

    void failedRestoreChangesNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("messageStart");
        const QByteArray patient = R"({"id": "n1", "name": "New", "created_at": "2025-01-01", "updated_at": "2025-01-01"})";
        QTest::newRow("duplicate id") << "{\"patients\": [" + patient + ", " + patient + "]}"
                                      << "UNIQUE constraint failed: patients.id";
        QTest::newRow("JSON array") << QByteArray("[{\"patients\": []}]") << "Not a Tessaloran backup file";
        QTest::newRow("none of the tables") << QByteArray(R"({"version": 1, "app": "Tessaloran"})")
                                            << "Not a Tessaloran backup file";
        QTest::newRow("extra key") << QByteArray(R"({"patients": [{"id": "n1", "name": "New", "age": 40}]})")
                                   << "table patients has no column named age";
        QTest::newRow("key written as SQL")
            << QByteArray("{\"patients\": [{\"id\": \"n1\", \"name\\\") VALUES ('x'); DELETE FROM appointments; --\": \"x\"}]}")
            << "table patients has no column named name\") VALUES ('x'); DELETE FROM appointments; --";
        QTest::newRow("empty object") << QByteArray(R"({"patients": [{}]})") << "NOT NULL constraint failed: patients.name";
        QTest::newRow("missing required column")
            << QByteArray(R"({"appointments": [{"id": "x", "patient_id": "p1"}]})") << "NOT NULL constraint failed: appointments.date";
        QTest::newRow("failure in the last table") << "{\"patients\": [" + patient + "], \"appointments\": [7]}"
                                                   << "An element of \"appointments\" in the backup is not an object";
        QTest::newRow("table not an array") << QByteArray(R"({"patients": {"id": "n1"}})")
                                            << "\"patients\" of the backup is not an array";
        QTest::newRow("value that is a list") << QByteArray(R"({"patients": [{"id": "n1", "name": ["a"]}]})")
                                              << "A value of type QVariantList cannot be stored in a column";
        QTest::newRow("settings value a number") << "{\"patients\": [" + patient + "], \"settings\": {\"clinic_name\": 5}}"
                                                 << "Setting \"clinic_name\" must be text";
        QTest::newRow("later setting null") << "{\"patients\": [" + patient
                                                   + "], \"settings\": {\"clinic_name\": \"X\", \"locale\": null}}"
                                            << "Setting \"locale\" must be text";
        QTest::newRow("settings not an object") << QByteArray("{\"patients\": [], \"settings\": \"ar\"}")
                                                << "The \"settings\" value of the backup is not an object";
        QTest::newRow("invalid UTF-8") << QByteArray("{\"patients\": [{\"id\": \"n1\", \"name\": \"\xff\"}]}")
                                       << "The file is not valid UTF-8 text";
        QTest::newRow("not JSON") << QByteArray("{\"patients\": [") << "The file is not valid JSON: ";
        QTest::newRow("not JSON inside a table") << QByteArray("{\"patients\": [], \"appointments\": [{\"id\": 1x}]}")
                                                 << "The file is not valid JSON: ";
        QTest::newRow("text after the object") << QByteArray("{\"patients\": []} []") << "The file is not valid JSON: ";
        QTest::newRow("unreadable file") << QByteArray() << "Could not read ";
    }
    void failedRestoreChangesNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, messageStart);
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const ClinicSnapshot before = snapshot(clinic);
        const QString path = content.isNull() ? clinic.documentsPath() + "/missing.json"
                                              : writeFile(clinic.documentsPath(), content);
        const QString message = failureOf([&] { resultOf(clinic.database().backup().restoreBackup(path)); });
        QVERIFY2(message.startsWith(messageStart), qPrintable(message));
        QCOMPARE(snapshot(clinic), before);
    }

    void partialFileRestoresWhatItHas() {
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const QMap<QString, QString> settings = clinic.settings();
        // No prescriptions key, no settings, and an appointment whose patient does not exist.
        const QString path = writeFile(clinic.documentsPath(), QStringLiteral(R"({
  "patients": null,
  "appointments": [{"id": "a9", "patient_id": "gone", "date": "2025-05-01", "time": "08:00", "created_at": "2025-01-01", "extra_text": null}]
})").toUtf8().replace("\"extra_text\": null", "\"notes\": \"ملاحظة\""));
        resultOf(clinic.database().backup().restoreBackup(path));
        QVERIFY(clinic.dump("patients").isEmpty());
        QVERIFY(clinic.dump("prescriptions").isEmpty());
        QCOMPARE(clinic.dump("appointments"),
                 QStringList("'a9','gone',NULL,'2025-05-01','08:00',30,NULL,'scheduled','ملاحظة','2025-01-01'"));
        QCOMPARE(clinic.settings(), settings);
    }

    void restoreReadsAnyJsonLayout() {
        ClinicFixture clinic;
        // One line, keys in another order, a repeated key (the last counts), and texts full of JSON punctuation.
        const QString path = writeFile(clinic.documentsPath(), QByteArray(
            "{\"app\":\"x\",\"patients\":[],\"patients\"\t:\r\n[{\"updated_at\":\"2025-01-01\",\"name\":\"a}]\\\"{[,:b\\\\\","
            "\"id\":\"p\\u0031\",\"created_at\":\"2025-01-01\"}],\"version\":[1,{\"x\":\"]\"}]}"));
        resultOf(clinic.database().backup().restoreBackup(path));
        QCOMPARE(clinic.dump("patients"), QStringList("'p1','a}]\"{[,:b\\',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2025-01-01','2025-01-01'"));
    }

    void backupsInOneSecondShareTheFile() {
        ClinicFixture clinic;
        const QString first = resultOf(clinic.database().backup().createBackup());
        addSampleRecords(clinic.database());
        const QString second = resultOf(clinic.database().backup().createBackup());
        QCOMPARE(second, first);
        QVERIFY(readFile(first).contains("علي حسن"));
        QCOMPARE(QDir(QFileInfo(first).path()).entryList(QDir::Files), QStringList(QFileInfo(first).fileName()));
    }

#ifdef Q_OS_UNIX
    void failedWriteKeepsTheOlderBackup() {
        ClinicFixture clinic;
        const QString path = resultOf(clinic.database().backup().createBackup());
        const QByteArray older = readFile(path);
        for (int i = 0; i < 300; ++i) {
            resultOf(clinic.database().patients().insertPatientRow(
                Patient({.id = QStringLiteral("p%1").arg(i), .name = "Patient with a long enough name",
                         .createdAt = at("2025-01-01"), .updatedAt = at("2025-01-01")}).toRow()));
        }
        resultOf(AppServices::instance().setLastBackup("before"));

        // The file system refuses to grow any file past 16 KiB while the backup is written.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit original{};
        getrlimit(RLIMIT_FSIZE, &original);
        rlimit limited = original;
        limited.rlim_cur = 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &limited);
        const QString message = failureOf([&] { resultOf(clinic.database().backup().createBackup()); });
        setrlimit(RLIMIT_FSIZE, &original);

        QVERIFY2(message.startsWith("Could not write " + path), qPrintable(message));
        QCOMPARE(readFile(path), older);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(path).fileName()));
        QCOMPARE(AppServices::instance().lastBackup(), QStringLiteral("before"));
    }
#endif
};

QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
