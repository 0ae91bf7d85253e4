/*
 * Tests backups from end to end: what is written, how old files are rotated, how a copy reaches a
 * second folder, and what a restore replaces or refuses. Cases that need a database build a
 * ClinicFixture, fill it, call its BackupService and compare table dumps and settings before and
 * after; the rotation and file-reading cases call BackupRotation and BackupFile directly. The
 * clock is fixed before each case, because file names and the last-backup time are derived from
 * it, and a temporary folder plays the place where the user keeps files.
 */
#include "AsyncWait.h"
#include "ClinicFixture.h"
#include "data/Appointment.h"
#include "data/Clock.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "data/BackupFile.h"
#include "data/BackupRotation.h"
#include "settings/AppServices.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// Dereferences the parse result unchecked, so callers must pass a valid timestamp; a date alone,
// such as 2024-01-01, is accepted too.
LocalTimestamp at(const char* text) { return *LocalTimestamp::parse(QString::fromUtf8(text)); }

// The moment shows up in two forms below: 2025-03-07_09-05-02 in file names and 2025-03-07 09:05
// as the last backup. The milliseconds appear in neither.
const QDateTime kNow(QDate(2025, 3, 7), QTime(9, 5, 2, 123));

// One row for each table, with values a round trip could spoil: Arabic text, quotes inside a text,
// an empty date of birth that must not become NULL, and a time with microseconds.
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

// A file that cannot be opened gives the same empty result as an empty one, so a caller for whom
// that matters must check, as backupFileLayout does with its expected text.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a manual backup and returns its path. A warning ends the whole run through qFatal, since
// QVERIFY returns without a value and so cannot be used in a function that returns one.
QString backupOf(ClinicFixture& clinic) {
    const BackupService::CreatedBackup created = resultOf(clinic.database().backup().createBackup(AppServices::instance()));
    if (created.warning)
        qFatal("unexpected backup warning: %s", qPrintable(*created.warning));
    return created.path;
}

// A file the user picks: anywhere, here in a folder of the test's own.
QString writeFile(const QString& folder, const QByteArray& content) {
    // The name is fixed, so a second call for the same folder replaces the first file. Comparing
    // the written length catches a short write, which would otherwise look like a damaged backup.
    const QString path = QDir(folder).filePath(QStringLiteral("chosen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture file");
    return path;
}

// What a restore must leave untouched when it fails.
struct ClinicSnapshot {
    // The tables are dumped in rowid order, so rows put back in another order count as a
    // difference. The settings include last_backup, which ClinicFixture::settings adds.
    QStringList patients, prescriptions, appointments;
    QMap<QString, QString> settings;
    bool operator==(const ClinicSnapshot&) const = default;
};

ClinicSnapshot snapshot(ClinicFixture& clinic) {
    return {clinic.dump("patients"), clinic.dump("prescriptions"), clinic.dump("appointments"), clinic.settings()};
}

// "{"patients": [...]}" with `count` good patients, their ids "n1", "n2"...:
// more than a megabyte, so the file is read in several pieces.
QByteArray manyPatients(int count, const QByteArray& after = "]}") {
    // The default ending closes the array and the object. A caller passes its own to put something
    // behind the good rows, such as ", 1x]}" for a syntax error late in the file.
    QByteArray text = "{\"patients\": [";
    for (int i = 1; i <= count; ++i) {
        text += QStringLiteral(R"({"id": "n%1", "name": "مريض رقم %1", "created_at": "2025-01-01", "updated_at": "2025-01-01"}, )")
                    .arg(i)
                    .toUtf8();
    }
    // Removes the comma and space after the last row. With a count of zero it would cut into the
    // opening text instead, so count must be at least 1.
    text.chop(2);
    return text + after;
}

// Clinic name, doctor, locale and theme differ from the defaults that emptyDatabaseBackup expects
// (My Clinic, "Dr. ", ar and system), so a value lost on the way cannot pass for a restored one.
const QMap<QString, QString> kSettings = {
    {"clinic_name", "عيادة الشفاء"}, {"doctor_name", "Dr. Sara"}, {"clinic_phone", "0100"}, {"locale", "en"},
    {"theme_mode", "dark"},          {"clinic_logo", "/images/logo.png"}};

} // namespace

class BackupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well, so rows share neither the clock nor the
    // folder. Assigning a new folder has to succeed before a case may write into it.
    void init() {
        Clock::setFixed(kNow);
        QVERIFY(m_chosen.emplace().isValid());
    }
    // Runs after a failed case too. The fixed clock is global and would otherwise leak into the
    // next case; resetting the folder deletes it with its files.
    void cleanup() {
        Clock::useSystemTime();
        m_chosen.reset();
    }

    // Pins the format byte for byte against a stored sample, so a change of key order, spacing or
    // number format fails here and the sample has to be changed with it.
    void backupFileLayout() {
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const QString path = backupOf(clinic);
        QCOMPARE(path, clinic.documentsPath() + "/Tessaloran/backups/tessaloran_backup_2025-03-07_09-05-02.json");
        const QByteArray expected = readFile(QStringLiteral(DATA_FIXTURES_DIR "/backup_layout.json"));
        // Without this, a sample that could not be read would be compared as an empty text.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(path), expected);
        QCOMPARE(AppServices::instance().lastBackup(), QStringLiteral("2025-03-07 09:05"));
        QCOMPARE(BackupFile::readRowCounts(path), (QList<qint64>{1, 1, 1}));
    }

    // The counts are read from the start of a file; a file without them has none.
    void rowCountsOfOtherFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<qint64>>("counts"); // empty: none
        // The file lists appointments first, yet the result is 7, 2, 0: the counts come back as
        // patients, prescriptions, appointments, whatever their order in the file. The byte-order
        // mark in front must not stop the reading.
        QTest::newRow("another layout") << QByteArray("\xEF\xBB\xBF{\"app\":\"x\",\"row_counts\":{\"appointments\":0,\"patients\":7,\"prescriptions\":2}}")
                                        << QList<qint64>{7, 2, 0};
        QTest::newRow("written without them") << manyPatients(3) << QList<qint64>();
        // A hundred rows of about 100 bytes put the counts some 10 KB into the file, beyond the
        // part that is looked at, so they are reported as none although they are there.
        QTest::newRow("after the first kilobytes") << manyPatients(100, "], \"row_counts\": {\"patients\": 100, \"prescriptions\": 0, \"appointments\": 0}}")
                                                   << QList<qint64>();
        // Two counts of three are as good as none; a partial list is not returned.
        QTest::newRow("a count missing") << QByteArray("{\"row_counts\": {\"patients\": 1, \"prescriptions\": 2}}") << QList<qint64>();
        QTest::newRow("not JSON") << QByteArray("row_counts") << QList<qint64>();
    }
    void rowCountsOfOtherFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QList<qint64>, counts);
        // No counts and an empty list become the same value here, which lets one column describe
        // both outcomes.
        const std::optional<QList<qint64>> read = BackupFile::readRowCounts(writeFile(m_chosen->path(), content));
        QCOMPARE(read.value_or(QList<qint64>()), counts);
    }

    void emptyDatabaseBackup() {
        ClinicFixture clinic;
        const QByteArray text = readFile(backupOf(clinic));
        // The surrounding line breaks and indentation are part of the match. Empty tables must be
        // written as empty arrays and not left out, and settings nobody has set are written with
        // their defaults.
        for (const char* line : {"\n  \"patients\": [],\n", "\n  \"prescriptions\": [],\n", "\n  \"appointments\": [],\n",
                                 "\n    \"clinic_name\": \"My Clinic\",\n", "\n    \"doctor_name\": \"Dr. \",\n",
                                 "\n    \"theme_mode\": \"system\",\n", "\n    \"locale\": \"ar\"\n  }\n}"})
            QVERIFY2(text.contains(line), line);
    }

    // Backs up, replaces both records and settings with others, then restores. A restore that
    // merged instead of replacing would leave the patient "other" behind, in the table or in the
    // search index.
    void restoreGivesBackTheSameRowsAndSettings() {
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        // Taken before the backup, so its last_backup is older than the one the backup sets; the
        // end of the test has to allow for that.
        const ClinicSnapshot before = snapshot(clinic);
        const QString path = backupOf(clinic);
        const QString lastBackup = AppServices::instance().lastBackup();

        resultOf(clinic.database().clearAllData());
        resultOf(clinic.database().patients().insertPatientRow(
            Patient({.id = "other", .name = "Other", .createdAt = at("2024-01-01"), .updatedAt = at("2024-01-01")}).toRow()));
        resultOf(AppServices::instance().setClinicName("Changed"));
        resultOf(AppServices::instance().setLocale("ar"));
        resultOf(AppServices::instance().setThemeMode(AppServices::ThemeMode::Light));

        resultOf(clinic.database().backup().restoreBackup(path, AppServices::instance()));
        ClinicSnapshot after = snapshot(clinic);
        QCOMPARE(after.patients, before.patients);
        // The search index holds the restored patients and nobody else.
        QCOMPARE(clinic.dump("patient_search"), QStringList{"'علي حسن','0100','0100'"});
        // The query ends in another letter than the stored name (ى, not ي), so it finds the
        // patient only if the search treats the two as equal.
        QCOMPARE(resultOf(clinic.database().patients().queryPatients("على")).list.size(), 1);
        QVERIFY(resultOf(clinic.database().patients().queryPatients("other")).list.isEmpty());
        QCOMPARE(after.prescriptions, before.prescriptions);
        QCOMPARE(after.appointments, before.appointments);
        QCOMPARE(after.settings.value("theme_mode"), QStringLiteral("light")); // not restored
        // Theme and last backup are checked on their own and then set to the earlier values, so
        // that the final comparison covers the remaining settings in one go.
        after.settings["theme_mode"] = before.settings.value("theme_mode");
        // Restoring leaves the time of the last backup as the backup set it; it does not go back
        // to the state inside the file.
        QCOMPARE(after.settings.value("last_backup"), lastBackup);
        after.settings["last_backup"] = before.settings.value("last_backup");
        QCOMPARE(after.settings, before.settings);
    }

    // A restore and the deletion of all records first keep what they replace in a
    // restore point, which undoes them; without one they replace nothing.
    void replacingKeepsARestorePoint_data() {
        QTest::addColumn<bool>("restore"); // otherwise the deletion of all records
        QTest::addColumn<bool>("writable");
        QTest::newRow("restore") << true << true;
        QTest::newRow("deletion") << false << true;
        QTest::newRow("restore without a restore point") << true << false;
        QTest::newRow("deletion without a restore point") << false << false;
    }
    // Follows one replacement, either a restore of a nearly empty file or the deletion of all
    // records. If the restore point can be written, restoring it must bring back the first
    // snapshot; if not, the call must fail with that snapshot still in place.
    void replacingKeepsARestorePoint() {
        QFETCH(bool, restore);
        QFETCH(bool, writable);
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const ClinicSnapshot before = snapshot(clinic);
        const QString chosen = writeFile(m_chosen->path(), R"({"patients": [], "settings": {"clinic_name": "Other"}})");
        if (!writable) {
            // A file where the backups folder would go.
            QFile blocker(clinic.documentsPath() + "/Tessaloran/backups");
            // A plain file in the folder's place stops the folder from being created even for
            // root, whom permissions would not hold back.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        BackupService& backup = clinic.database().backup();
        // Both calls return the path of the restore point they wrote, so one function serves both
        // cases, for the failure as well as for the success.
        const auto replace = [&] {
            return resultOf(restore ? backup.restoreBackup(chosen, AppServices::instance())
                                    : backup.deleteAllRecords(AppServices::instance()));
        };

        if (!writable) {
            const QString failure = failureOf(replace);
            QVERIFY2(failure.startsWith("The restore point could not be written, so nothing was replaced: "), qPrintable(failure));
            QCOMPARE(snapshot(clinic), before);
            return;
        }
        const QString restorePoint = replace();
        QCOMPARE(restorePoint,
                 clinic.documentsPath() + "/Tessaloran/backups/auto/tessaloran_restore_point_2025-03-07_09-05-02.json");
        QVERIFY(clinic.dump("patients").isEmpty());
        // The chosen file carries a clinic name of its own, which a restore takes over. Deleting
        // the records leaves the settings alone.
        QCOMPARE(clinic.settings().value("clinic_name"), restore ? "Other" : kSettings.value("clinic_name"));
        // A restore point does not count as a backup the user made, so the last-backup time stays.
        QCOMPARE(clinic.settings().value("last_backup"), before.settings.value("last_backup"));

        resultOf(backup.restoreBackup(restorePoint, AppServices::instance()));
        // Covers tables and settings alike, last_backup included, so undoing leaves no trace in
        // what is compared.
        QCOMPARE(snapshot(clinic), before);
    }

    // Kept are the 14 newest days, then the newest backup of each of eight weeks and twelve
    // months. In "weeks and months", 06-15 is the newest of its week and stays, while 06-11 of
    // that week goes. 05-18 lies in the first of the eight weeks; 05-11 lies before it and is not
    // the newest of May, so it goes. 2024-07-31 falls in the twelfth month counted back from June
    // 2025, 2024-06-30 in the thirteenth.
    void rotationKeepsDaysWeeksAndMonths_data() {
        QTest::addColumn<QStringList>("backups"); // "yyyy-MM-dd" at 09:00, or "yyyy-MM-ddTHH:mm"
        QTest::addColumn<QString>("today");
        QTest::addColumn<QStringList>("removed");
        QStringList fortnight; // 2025-06-17 to 2025-06-30
        for (QDate day(2025, 6, 17); day <= QDate(2025, 6, 30); day = day.addDays(1))
            fortnight.append(day.toString(Qt::ISODate));
        // mid(4) drops the first four days, leaving the ten from 21 to 30 June.
        QTest::newRow("fewer than 14 days") << fortnight.mid(4) << "2025-06-30" << QStringList();
        QTest::newRow("a 15th day, not the newest of its week or month")
            << fortnight + QStringList{"2025-06-16"} << "2025-06-30" << QStringList{"2025-06-16"};
        // Within one day the later backup stays, even though there are far fewer than 14 days.
        QTest::newRow("two on one day") << QStringList{"2025-06-30T09:00", "2025-06-30T18:00"} << "2025-06-30"
                                        << QStringList{"2025-06-30T09:00"};
        // 2025-06-30 is a Monday: the eight weeks begin on 2025-05-12.
        QTest::newRow("weeks and months")
            << fortnight + QStringList{"2025-06-16", "2025-06-15", "2025-06-11", "2025-05-31", "2025-05-18", "2025-05-11",
                                       "2025-05-04", "2024-07-31", "2024-06-30"}
            << "2025-06-30" << QStringList{"2025-06-16", "2025-06-11", "2025-05-11", "2025-05-04", "2024-06-30"};
        QTest::newRow("a clock set back keeps what is dated later")
            << QStringList{"2025-07-02", "2025-06-01", "2025-05-01"} << "2025-06-01" << QStringList();
        // The 14 newest days are kept however old they are: a clinic closed for a year keeps them.
        QTest::newRow("only old ones") << QStringList{"2024-01-31", "2023-12-31"} << "2025-06-30" << QStringList();
        // The same two old dates as in the row before, now behind 14 newer days: being the newest
        // of their months no longer helps, since those months are more than a year back.
        QTest::newRow("older than a year, after 14 newer days")
            << fortnight + QStringList{"2024-01-31", "2023-12-31"} << "2025-06-30" << QStringList{"2024-01-31", "2023-12-31"};
    }
    void rotationKeepsDaysWeeksAndMonths() {
        QFETCH(QStringList, backups);
        QFETCH(QString, today);
        QFETCH(QStringList, removed);
        QList<QDateTime> moments;
        // A text of ten characters is a bare date and gets 09:00; longer ones carry their own
        // time.
        for (const QString& text : backups)
            moments.append(QDateTime::fromString(text.size() == 10 ? text + "T09:00" : text, Qt::ISODate));
        QStringList actual;
        // The rotation answers with positions in the list it was given, so they index the texts as
        // well. The expected lists name the removed backups in that same order.
        for (const qsizetype index : BackupRotation::removed(moments, QDate::fromString(today, Qt::ISODate)))
            actual.append(backups.at(index));
        QCOMPARE(actual, removed);
    }

    // Automatic backups are rotated as they are written; manual ones and restore points are never removed.
    void automaticBackupsAreRotated() {
        // Makes one automatic backup a day for 16 days, 7 to 22 March, with a manual backup before
        // them and a restore point on the second day. 9 to 22 March are the 14 days that remain.
        ClinicFixture clinic;
        BackupService& backup = clinic.database().backup();
        backupOf(clinic);
        // The manual backup of the same day must not pass for an automatic one, or that day's
        // automatic backup would be skipped by whoever asks.
        QVERIFY(!backup.hasAutomaticBackupOf(kNow.date()));
        for (int day = 0; day < 16; ++day) {
            Clock::setFixed(kNow.addDays(day));
            if (day == 1)
                resultOf(backup.deleteAllRecords(AppServices::instance()));
            // Rotation happens inside this call, so the folder is checked after the loop without
            // any further step.
            resultOf(backup.createBackup(AppServices::instance(), BackupService::Kind::Automatic));
        }
        QVERIFY(backup.hasAutomaticBackupOf(kNow.addDays(15).date()));
        QStringList expected{"tessaloran_restore_point_2025-03-08_09-05-02.json"};
        // The 14 newest days; the 7th and 8th are neither the newest of their week (the 9th) nor of March.
        for (int day = 2; day < 16; ++day)
            expected.append("tessaloran_auto_" + kNow.addDays(day).toString("yyyy-MM-dd_HH-mm-ss") + ".json");
        // The restore point was put in first, but "tessaloran_auto_" sorts before
        // "tessaloran_restore_"; the directory listing is ordered by name.
        expected.sort();
        QCOMPARE(QDir(clinic.documentsPath() + "/Tessaloran/backups/auto").entryList(QDir::Files, QDir::Name), expected);
        QCOMPARE(QDir(clinic.documentsPath() + "/Tessaloran/backups").entryList(QDir::Files),
                 QStringList("tessaloran_backup_2025-03-07_09-05-02.json"));
    }

    // Each manual and automatic backup is copied to the second folder and verified
    // there; when that cannot be done the backup is still made and says why.
    void secondFolder_data() {
        QTest::addColumn<QString>("folder"); // "present", "missing" or "read-only"
        QTest::addColumn<QString>("failure"); // empty: copied; "<folder>" stands for the folder
        QTest::newRow("present") << "present" << QString();
        QTest::newRow("missing") << "missing" << "the folder <folder> is not there";
        QTest::newRow("read-only") << "read-only" << "Could not write <folder>/";
    }
    // The copy is an extra: a folder that is gone or refuses writing leaves the backup itself in
    // place and the last-backup time set, and the result carries the reason in copyFailure instead
    // of throwing.
    void secondFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, failure);
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const QString second = m_chosen->filePath("stick");
        if (folder != "missing")
            QVERIFY(QDir().mkdir(second));
        if (folder == "read-only") {
            QVERIFY(QFile::setPermissions(second, QFile::ReadOwner | QFile::ExeOwner));
            // Root may write despite the permissions, and then the failure cannot be provoked. The
            // probe finds this out by trying.
            if (QFile(second + "/probe").open(QIODevice::WriteOnly))
                QSKIP("This user writes into read-only folders (root)");
        }
        resultOf(AppServices::instance().setSecondBackupFolder(second));

        // Both kinds are made within the same fixed second, but their file names begin
        // differently, so neither takes the other's place in the second folder.
        for (const BackupService::Kind kind : {BackupService::Kind::Manual, BackupService::Kind::Automatic}) {
            const BackupService::CreatedBackup created = resultOf(clinic.database().backup().createBackup(AppServices::instance(), kind));
            QVERIFY(QFileInfo::exists(created.path));
            QCOMPARE(AppServices::instance().lastBackup(), "2025-03-07 09:05");
            if (failure.isEmpty()) {
                QCOMPARE(created.copy, second + '/' + QFileInfo(created.path).fileName());
                QCOMPARE(readFile(*created.copy), readFile(created.path));
                QVERIFY(!created.copyFailure);
            } else {
                QVERIFY(!created.copy);
                // Compares the beginning alone, since the text after it depends on the file name
                // and the system's reason.
                QVERIFY2(created.copyFailure.value_or(QString()).startsWith(QString(failure).replace("<folder>", QDir::toNativeSeparators(second))),
                         qPrintable(created.copyFailure.value_or("none")));
            }
        }
        // A restore point stays on this computer.
        resultOf(clinic.database().backup().deleteAllRecords(AppServices::instance()));
        // Two files, one manual and one automatic, and none for the restore point that the
        // deletion has just written. A folder that does not exist lists no files, which gives 0 as
        // well.
        QCOMPARE(QDir(second).entryList(QDir::Files).size(), failure.isEmpty() ? 2 : 0);
    }

    // Every file a restore refuses: its message, and records and settings as they were.
    void failedRestoreChangesNothing_data() {
        // The rows go from damage in a single record, through wrong types and broken JSON, to
        // paths that are no ordinary file. Messages count rows from 1, and several cases put good
        // rows before the bad one, so that something inserted early would show in the snapshot.
        QTest::addColumn<QString>("source"); // "text" for `content`, otherwise what the chosen path is
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("messageStart"); // "<path>" stands for the chosen path
        const QByteArray patient = R"({"id": "n1", "name": "New", "created_at": "2025-01-01", "updated_at": "2025-01-01"})";
        // A patient with the other required fields already present; the caller adds the id and the
        // field under test. Passing no id at all is how the "no id" case is made.
        const auto patientWith = [](const QByteArray& fields) {
            return R"({"name": "New", "created_at": "2025-01-01", "updated_at": "2025-01-01", )" + fields + '}';
        };
        const auto patients = [](const QByteArrayList& rows) { return "{\"patients\": [" + rows.join(", ") + "]}"; };
        const auto text = [](const char* name, const QByteArray& content, const QString& message) {
            QTest::newRow(name) << "text" << content << message;
        };
        // A string long enough that a member holding it is not a small one.
        const QByteArray longText = '"' + QByteArray(70 * 1024, 'x') + '"';

        // The first of the two rows is valid by itself, so the failure comes after an insertion
        // that has to be undone.
        text("duplicate id", patients({patient, patient}), "Row 2 of \"patients\": UNIQUE constraint failed: patients.id");
        text("JSON array", "[{\"patients\": []}]", "Not a Tessaloran backup file");
        text("none of the tables", R"({"version": 1, "app": "Tessaloran"})", "Not a Tessaloran backup file");
        text("extra key", patients({patientWith(R"("id": "n1", "age": 40)")}),
             "Row 1 of \"patients\": table patients has no column named age");
        // The key contains a quote, a bracket and a whole DELETE statement. The message repeats it
        // as one column name, and the unchanged appointments show that no part of it ran as SQL.
        text("key written as SQL",
             patients({patientWith("\"id\": \"n1\", \"notes\\\") VALUES ('x'); DELETE FROM appointments; --\": \"x\"")}),
             "Row 1 of \"patients\": table patients has no column named notes\") VALUES ('x'); DELETE FROM appointments; --");
        text("empty object", patients({"{}"}), "Row 1 of \"patients\": Patient field \"id\" must be text");
        text("no id", patients({patientWith(R"("phone": "0100")")}), "Row 1 of \"patients\": Patient field \"id\" must be text");
        text("null id", patients({patientWith(R"("id": null)")}), "Row 1 of \"patients\": Patient field \"id\" must be text");
        // Two good rows, n2 and n3, come first, so the number in the message must be 3. 30
        // February has the right shape and fails only as a calendar date.
        text("day that does not exist", patients({QByteArray(patient).replace("n1", "n2"), patientWith(R"("id": "n3")"),
                                                  R"({"id": "n4", "name": "New", "created_at": "2024-02-30 10:00:00", "updated_at": "2025-01-01"})"}),
             "Row 3 of \"patients\": Patient field \"created_at\" must be a date and time");
        text("timestamp in words",
             patients({R"({"id": "n1", "name": "New", "created_at": "2025-01-01", "updated_at": "yesterday"})"}),
             "Row 1 of \"patients\": Patient field \"updated_at\" must be a date and time");
        text("timestamp a number", patients({R"({"id": "n1", "name": "New", "created_at": 1.5, "updated_at": "2025-01-01"})"}),
             "Row 1 of \"patients\": Patient field \"created_at\" must be a date and time");
        text("text that is a list", patients({patientWith(R"("id": "n1", "notes": ["a"])")}),
             "Row 1 of \"patients\": Patient field \"notes\" must be text or none");
        text("prescription without a time", R"({"prescriptions": [{"id": "r1", "patient_id": "p1"}]})",
             "Row 1 of \"prescriptions\": Prescription field \"created_at\" must be a date and time");
        text("appointment without a date", R"({"appointments": [{"id": "x", "patient_id": "p1"}]})",
             "Row 1 of \"appointments\": Appointment field \"date\" must be text");
        text("duration in words",
             R"({"appointments": [{"id": "x", "patient_id": "p1", "date": "2025-05-01", "time": "08:00", "duration_minutes": "long", "created_at": "2025-01-01"}]})",
             "Row 1 of \"appointments\": Appointment field \"duration_minutes\" must be an integer or none");
        // SQLite takes column names in any case, and of two for one column the first.
        text("column repeated in another case", patients({patientWith(R"("id": "n1", "CREATED_AT": "garbage")")}),
             "Row 1 of \"patients\": the key \"CREATED_AT\" is the column \"created_at\" written in another case");
        text("column in another case", patients({patient, patientWith(R"("id": "n2", "Notes": 5)")}),
             "Row 2 of \"patients\": the key \"Notes\" is the column \"notes\" written in another case");
        // The status is passed as raw JSON with its own quotes and placed last, so that the row is
        // otherwise complete and the message can come from nothing but the status.
        const auto appointmentWithStatus = [](const QByteArray& status) {
            return R"({"appointments": [{"id": "x", "patient_id": "p1", "date": "2025-05-01", "time": "08:00", "created_at": "2025-01-01", "status": )"
                   + status + "}]}";
        };
        const QString unknownStatus = "Row 1 of \"appointments\": Appointment field \"status\" must be scheduled, "
                                      "completed, cancelled or no_show";
        text("status in capitals", appointmentWithStatus(R"("COMPLETED")"), unknownStatus);
        text("status with markup", appointmentWithStatus(R"("<b>completed</b>")"), unknownStatus);
        text("empty status", appointmentWithStatus(R"("")"), unknownStatus);
        // The patients are read without trouble before the appointments fail, so a restore that
        // finished one table at a time would leave the new patient behind.
        text("failure in the last table", "{\"patients\": [" + patient + "], \"appointments\": [7]}",
             "Row 1 of \"appointments\" is not an object");
        text("table not an array", R"({"patients": {"id": "n1"}})", "\"patients\" of the backup is not an array");
        text("settings value a number", "{\"patients\": [" + patient + "], \"settings\": {\"clinic_name\": 5}}",
             "Setting \"clinic_name\" must be text");
        // The first setting is valid and the second is not. The clinic name must not change to X
        // although it comes before the failure.
        text("later setting null",
             "{\"patients\": [" + patient + "], \"settings\": {\"clinic_name\": \"X\", \"locale\": null}}",
             "Setting \"locale\" must be text");
        text("settings not an object", "{\"patients\": [], \"settings\": \"ar\"}",
             "The \"settings\" value of the backup is not an object");
        text("invalid UTF-8", "{\"patients\": [{\"id\": \"n1\", \"name\": \"\xff\"}]}", "The file is not valid UTF-8 text");
        text("not JSON", "{\"patients\": [", "The file is not valid JSON: ");
        text("not JSON inside a table", "{\"patients\": [], \"appointments\": [{\"id\": 1x}]}", "The file is not valid JSON: ");
        text("not JSON inside a large unknown member",
             "{\"patients\": [" + patient + "], \"attachments\": [" + longText + ", 1x]}", "The file is not valid JSON: ");
        // With a repeated key the last value counts, but the earlier one must still be valid JSON,
        // even though its rows would not be used.
        text("not JSON in an earlier table of the same name",
             "{\"patients\": [" + longText + ", 1x], \"patients\": [" + patient + "]}", "The file is not valid JSON: ");
        text("comma before the end of a member", "{\"patients\": [], \"extra\": [1, 2,]}", "The file is not valid JSON: ");
        text("member without its value", "{\"patients\": [], \"extra\": {\"a\": }}", "The file is not valid JSON: ");
        text("bare word in a member", "{\"patients\": [], \"extra\": [tru]}", "The file is not valid JSON: ");
        // The parser takes it, JSON does not: a restore follows JSON.
        text("tab inside a text", "{\"patients\": [], \"notes\": \"a\tb\"}",
             "The file is not valid JSON: JSON does not allow what is there at offset 28");
        text("text after the object", "{\"patients\": []} []", "The file is not valid JSON: ");
        // Far into the file, after rows a restore reading as it goes would have inserted.
        const QByteArray jsonErrorLate = manyPatients(15000, ", 1x]}");
        // The offset is that of the x: the digit 1 is a complete number, and the character after
        // it is where a separator was expected. Searching for "1x" finds the spot because the good
        // rows do not contain it.
        text("not JSON after many rows", jsonErrorLate,
             QStringLiteral("The file is not valid JSON: missing value separator at offset %1")
                 .arg(jsonErrorLate.indexOf("1x") + 1));
        // Forty bytes from the end lies inside the created_at text of the last patient, leaving it
        // as "20 with no closing quote. The reported offset is the length of the file, where the
        // text ran out.
        const QByteArray cutShort = manyPatients(15000).chopped(40);
        text("file cut short after many rows", cutShort,
             QStringLiteral("The file is not valid JSON: the text ends too soon at offset %1").arg(cutShort.size()));
        text("invalid UTF-8 after many rows", manyPatients(15000, ", \"\xE2\x82\"]}"), "The file is not valid UTF-8 text");
        // The added patient has the id n1, which the first of the 15000 rows already took, so the
        // failure comes at row 15001 with the others already read.
        text("damaged row after many rows", manyPatients(15000, ", " + patient + "]}"),
             "Row 15001 of \"patients\": UNIQUE constraint failed: patients.id");
        // The brackets begin at offset 26, so offset 1049 is the 1024th of them. Together with the
        // outer object that is level 1025, the first beyond a depth of 1024.
        text("nested too deeply", "{\"patients\": [], \"extra\": " + QByteArray(2000, '[') + "}",
             "The file is not valid JSON: too deeply nested document at offset 1049");

        // What follows the colon is the system's own wording, so the expected text stops there.
        QTest::newRow("missing file") << "missing" << QByteArray() << "Could not read <path>: ";
        QTest::newRow("folder") << "folder" << QByteArray() << "Could not read <path>: it is a folder, not a file";
#ifdef Q_OS_UNIX
        // Reading these would never end, or never begin.
        QTest::newRow("endless device") << "/dev/zero" << QByteArray() << "Could not read /dev/zero: it is not a regular file";
        QTest::newRow("named pipe") << "pipe" << QByteArray() << "Could not read <path>: it is not a regular file";
#endif
    }
    // Takes a snapshot, lets the restore fail and compares. An unexpected success gives an empty
    // message, which does not begin with the expected text and so fails as well.
    void failedRestoreChangesNothing() {
        QFETCH(QString, source);
        QFETCH(QByteArray, content);
        QFETCH(QString, messageStart);
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const ClinicSnapshot before = snapshot(clinic);
        // A source starting with a slash is the path itself, as for the device. Other words become
        // a name inside the test's folder, which for "missing" is never created.
        QString path = source.startsWith('/') ? source : m_chosen->filePath(source);
        if (source == "text") {
            path = writeFile(m_chosen->path(), content);
        } else if (source == "folder") {
            QVERIFY(QDir(m_chosen->path()).mkdir(source));
#ifdef Q_OS_UNIX
        } else if (source == "pipe") {
            // No one writes to this pipe, so a plain open for reading would wait for a writer; the
            // restore has to look at the kind of file before it opens it.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        }
        const QString message = failureOf([&] { resultOf(clinic.database().backup().restoreBackup(path, AppServices::instance())); });
        const QString expected = QString(messageStart).replace("<path>", QDir::toNativeSeparators(path));
        QVERIFY2(message.startsWith(expected), qPrintable(message));
        QCOMPARE(snapshot(clinic), before);
    }

    // A restore is refused when the database's disk has less free space than the file's size.
    void restoreNeedsFreeSpace_data() {
        QTest::addColumn<qint64>("free"); // negative: unknown
        QTest::addColumn<QString>("message");  // empty: restored
        // Free space is rounded down in the message: 1,999,999 bytes appear as 1 MB, not 2. The
        // file of 2,500,000 bytes appears as 3 MB.
        QTest::newRow("short of space") << qint64(1999999)
                                        << "There is not enough free disk space to restore this backup: it needs about "
                                           "3 MB and 1 MB are free in <folder>";
        // Exactly the size of the file is enough; the refusal begins below it.
        QTest::newRow("as much as the file") << qint64(2500000) << QString();
        // A system that cannot tell its free space must not block a restore, so a negative answer
        // lets it go on.
        QTest::newRow("unknown") << qint64(-1) << QString();
    }
    void restoreNeedsFreeSpace() {
        QFETCH(qint64, free);
        QFETCH(QString, message);
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const ClinicSnapshot before = snapshot(clinic);
        QByteArray content = R"({"patients": [{"id": "n1", "name": "New", "created_at": "2025-01-01", "updated_at": "2025-01-01"}]})";
        // JSON allows spaces after the closing brace, so the file reaches exactly 2,500,000 bytes
        // while holding a single patient.
        content += QByteArray(2500000 - content.size(), ' ');
        const QString path = writeFile(m_chosen->path(), content);
        QString asked;
        // Replaces the real disk query and records which folder it was asked about, so the test
        // can check that it is the database's folder and not that of the chosen file.
        clinic.database().backup().setFreeSpace([&asked, free](const QString& folder) {
            asked = folder;
            return free;
        });

        const QString failure = failureOf([&] { resultOf(clinic.database().backup().restoreBackup(path, AppServices::instance())); });
        const QString folder = QFileInfo(clinic.databasePath()).path();
        // Compared in canonical form, since a temporary folder may be reached through a symbolic
        // link and then has two spellings.
        QCOMPARE(QFileInfo(asked).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
        QCOMPARE(failure, QString(message).replace("<folder>", QDir::toNativeSeparators(asked)));
        // On success the sample patient is gone and the new one stands alone; fields the file does
        // not mention are NULL.
        if (message.isEmpty())
            QCOMPARE(clinic.dump("patients"), QStringList("'n1','New',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2025-01-01','2025-01-01'"));
        else
            QCOMPARE(snapshot(clinic), before);
    }

    // However the file is cut into pieces, the elements of a table and the settings
    // are what a parser reading the whole text decodes, and a file that is not UTF-8
    // or not JSON is refused alike.
    void piecesOfAnySize_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // empty: read
        // Characters of two, three and four bytes, numbers and literals that end where a piece may.
        const QByteArray rows = "{\"patients\": [{\"name\": \"علي حسن\", \"notes\": \"€𝄞 \\u00e9\\\"]}\"}, -2.5e3, 7, true, null, "
                                "\"ع\", [1, {\"a\": []}], {}], \"settings\": {\"clinic_name\": \"عيادة\"}}";
        QTest::newRow("multi-byte text") << rows << QString();
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + rows << QString();
        QTest::newRow("not JSON after a byte-order mark")
            << QByteArray("\xEF\xBB\xBF{\"patients\": [1x]}") << "The file is not valid JSON: missing value separator at offset 18";
        // The byte D8 opens a two-byte character, but a quote follows. A reader that skipped two
        // bytes would swallow the end of the string.
        QTest::newRow("a sequence cut by a quote") << QByteArray("{\"patients\": [\"\xD8\"]}") << "The file is not valid UTF-8 text";
        // Three bytes of a four-byte character, behind a complete object: the check must go on to
        // the end of the file and notice that the last byte is absent.
        QTest::newRow("a sequence cut by the end")
            << QByteArray("{\"patients\": []}\xF0\x9D\x84") << "The file is not valid UTF-8 text";
        QTest::newRow("a lone continuation byte") << QByteArray("{\"patients\": [\"\x84\"]}") << "The file is not valid UTF-8 text";
        // Two bytes that would spell a plain slash. UTF-8 demands the shortest form, so they are
        // refused.
        QTest::newRow("an overlong sequence") << QByteArray("{\"patients\": [\"\xC0\xAF\"]}") << "The file is not valid UTF-8 text";
    }
    void piecesOfAnySize() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = writeFile(m_chosen->path(), content);
        // The reference result comes from Qt's parser on the text in one piece. It gets the text
        // without the three bytes of the byte-order mark, which BackupFile has to handle itself.
        const QJsonObject whole = QJsonDocument::fromJson(content.startsWith("\xEF\xBB\xBF") ? content.sliced(3) : content).object();
        // Pieces of one to three bytes split the longer characters at every inner position. The
        // larger sizes place the cuts elsewhere, among escapes, numbers and literals.
        for (const qsizetype pieceSize : {1, 2, 3, 5, 8, 64}) {
            QJsonArray elements;
            // A failed comparison in here leaves just this function, not the test; Qt Test still
            // records the failure.
            const QString failure = failureOf([&] {
                const BackupFile file = BackupFile::read(path, pieceSize);
                file.readElements("patients", [&elements](const QJsonValue& element) { elements.append(element); });
                QCOMPARE(file.value("settings"), whole.value("settings"));
            });
            QCOMPARE(failure, message);
            if (message.isEmpty())
                QCOMPARE(elements, whole.value("patients").toArray());
        }
    }

    // A table that is null or absent in the file counts as empty, so the patient and the
    // prescription from before are removed. Absent settings are different: they stay as they were.
    void partialFileRestoresWhatItHas() {
        ClinicFixture clinic(kSettings);
        addSampleRecords(clinic.database());
        const QMap<QString, QString> settings = clinic.settings();
        // No prescriptions key, no settings, and an appointment whose patient does not exist.
        const QString path = writeFile(m_chosen->path(), QStringLiteral(R"({
  "patients": null,
  "appointments": [{"id": "a9", "patient_id": "gone", "date": "2025-05-01", "time": "08:00", "created_at": "2025-01-01", "extra_text": null}]
})").toUtf8().replace("\"extra_text\": null", "\"notes\": \"ملاحظة\""));
        resultOf(clinic.database().backup().restoreBackup(path, AppServices::instance()));
        QVERIFY(clinic.dump("patients").isEmpty());
        QVERIFY(clinic.dump("prescriptions").isEmpty());
        // Fields the file leaves out get their defaults, 30 minutes and "scheduled". The patient
        // id "gone" matches no patient and the row is restored all the same.
        QCOMPARE(clinic.dump("appointments"),
                 QStringList("'a9','gone',NULL,'2025-05-01','08:00',30,NULL,'scheduled','ملاحظة','2025-01-01'"));
        QCOMPARE(clinic.settings(), settings);
    }

    void restoreReadsAnyJsonLayout_data() {
        QTest::addColumn<QByteArray>("content");
        // One line, keys in another order, a repeated key (the last counts), and texts full of JSON punctuation.
        QTest::newRow("any layout") << QByteArray(
            "{\"app\":\"x\",\"patients\":[],\"patients\"\t:\r\n[{\"updated_at\":\"2025-01-01\",\"name\":\"a}]\\\"{[,:b\\\\\","
            "\"id\":\"p\\u0031\",\"created_at\":\"2025-01-01\"}],\"version\":[1,{\"x\":\"]\"}]}");
        // Members no restore reads, in every form JSON has.
        QTest::newRow("other members") << QByteArray(
            "{\"extra\": {\"a\": [-0.5e+3, 0, 1E2, true, false, null, \"\\u00e9\\n\\\"\\\\\\/\", {}, [], [[{\"b\": {}}]]]}, "
            "\"patients\": [{\"id\": \"p1\", \"name\": \"a}]\\\"{[,:b\\\\\", \"created_at\": \"2025-01-01\", "
            "\"updated_at\": \"2025-01-01\"}], \"more\": -1}");
        // As a Windows editor saves it: a byte-order mark first.
        QTest::newRow("byte-order mark") << QByteArray(
            "\xEF\xBB\xBF{\"patients\": [{\"id\": \"p1\", \"name\": \"a}]\\\"{[,:b\\\\\", \"created_at\": \"2025-01-01\", "
            "\"updated_at\": \"2025-01-01\"}]}");
    }
    void restoreReadsAnyJsonLayout() {
        QFETCH(QByteArray, content);
        ClinicFixture clinic;
        resultOf(clinic.database().backup().restoreBackup(writeFile(m_chosen->path(), content), AppServices::instance()));
        QCOMPARE(clinic.dump("patients"), QStringList("'p1','a}]\"{[,:b\\',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'2025-01-01','2025-01-01'"));
    }

    // A row longer than the pieces the file is read in, between short ones, its
    // characters of two, three and four bytes cut at the pieces' ends.
    void rowLongerThanAPiece() {
        ClinicFixture clinic;
        // One repetition takes 22 bytes: 12 for the Arabic word, 3 and 4 for the two symbols and 3
        // spaces. Repeated an eighth of the piece size, the text is about 2.75 pieces long.
        const QString notes = QStringLiteral("ملاحظة € 𝄞 ").repeated(BackupFile::defaultPieceSize / 8);
        QStringList rows, expected;
        for (const auto& [id, text] : {std::pair<QString, QString>{"p1", "short"}, {"p2", notes}, {"p3", "short"}}) {
            rows.append(QStringLiteral(R"({"id": "%1", "name": "N", "notes": "%2", "created_at": "2025-01-01", "updated_at": "2025-01-01"})")
                            .arg(id, text));
            expected.append(QStringLiteral("'%1','N',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'%2','2025-01-01','2025-01-01'").arg(id, text));
        }
        const QString path = writeFile(m_chosen->path(), ("{\"patients\": [" + rows.join(", ") + "]}").toUtf8());
        // Guards the premise of the test: if the row shrank or the default piece grew in
        // proportion, the row would no longer span several pieces and the test would prove
        // nothing.
        QVERIFY(QFileInfo(path).size() > 2 * BackupFile::defaultPieceSize);
        resultOf(clinic.database().backup().restoreBackup(path, AppServices::instance()));
        QCOMPARE(clinic.dump("patients"), expected);
    }

    // With the clock fixed, three backups want the same name; the later ones get -2 and -3. The
    // first is made while the database is empty, so its content shows whether a later one has
    // overwritten it.
    void backupsInOneSecondKeepEachOther() {
        ClinicFixture clinic;
        const QString first = backupOf(clinic);
        addSampleRecords(clinic.database());
        const QString second = backupOf(clinic);
        const QString third = backupOf(clinic);
        const QString folder = clinic.documentsPath() + "/Tessaloran/backups/";
        QCOMPARE(first, folder + "tessaloran_backup_2025-03-07_09-05-02.json");
        QCOMPARE(second, folder + "tessaloran_backup_2025-03-07_09-05-02-2.json");
        QCOMPARE(third, folder + "tessaloran_backup_2025-03-07_09-05-02-3.json");
        QVERIFY(!readFile(first).contains("علي حسن"));
        QVERIFY(readFile(second).contains("علي حسن"));
        // Hidden files are listed too, so a temporary file left over from the writing would be
        // counted.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    // The rows are counted with the writing, so a write that follows at once is no mismatch.
    void aWriteDuringTheCheckIsNoMismatch() {
        ClinicFixture clinic;
        addSampleRecords(clinic.database());
        // Not waited for here: the task is already under way when the next insertion is asked for,
        // and its result is collected afterwards.
        QCoro::Task<BackupService::CreatedBackup> backup = clinic.database().backup().createBackup(AppServices::instance());
        // Queued behind the writing; done before the written file is read back.
        resultOf(clinic.database().patients().insertPatientRow(
            Patient({.id = "late", .name = "Late", .createdAt = at("2025-01-01"), .updatedAt = at("2025-01-01")}).toRow()));
        const BackupService::CreatedBackup created = resultOf(std::move(backup));
        QVERIFY(!created.warning);
        // The late patient is in the database but not in the file. Counting the rows only when the
        // file is checked would find one more than was written and raise a false warning.
        QVERIFY(!readFile(created.path).contains("\"late\""));
        QCOMPARE(AppServices::instance().lastBackup(), QStringLiteral("2025-03-07 09:05"));
    }

#ifdef Q_OS_UNIX
    // The file system refuses to grow any file past a limit while the backup is
    // written: a short write, then the system's reason, as on a full disk.
    void failedWriteKeepsTheOlderBackup_data() {
        QTest::addColumn<rlim_t>("limit");
        QTest::newRow("full in a table") << rlim_t(16 * 1024);
        QTest::newRow("full in the first lines") << rlim_t(64);
    }
    // Makes a good backup, lowers the limit, lets a second one fail and checks that the first
    // file, the folder and the last-backup time are as before.
    void failedWriteKeepsTheOlderBackup() {
        QFETCH(rlim_t, limit);
        ClinicFixture clinic;
        const QString path = backupOf(clinic);
        const QByteArray older = readFile(path);
        // Enough rows to make the backup larger than 16 KB, so that the larger limit is met among
        // the patients and the smaller one at the very start.
        for (int i = 0; i < 300; ++i) {
            resultOf(clinic.database().patients().insertPatientRow(
                Patient({.id = QStringLiteral("p%1").arg(i), .name = "Patient with a long enough name",
                         .createdAt = at("2025-01-01"), .updatedAt = at("2025-01-01")}).toRow()));
        }
        // A marker no backup would write; finding it afterwards proves that the failed attempt did
        // not touch the setting.
        resultOf(AppServices::instance().setLastBackup("before"));

        // By default this signal ends the process when a file hits the limit. Ignored, it lets the
        // write return EFBIG, which the backup can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit original{};
        getrlimit(RLIMIT_FSIZE, &original);
        rlimit limited = original;
        // Lowers the soft limit alone. The hard limit stays, and so the process may raise the soft
        // one again without special rights.
        limited.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &limited);
        const QString message = failureOf([&] { resultOf(clinic.database().backup().createBackup(AppServices::instance())); });
        // The limit applies to the whole process, so it is lifted before the comparisons, one of
        // which may leave the function early.
        setrlimit(RLIMIT_FSIZE, &original);

        // Dropping the five characters of ".json" and adding -2 gives the name the second backup
        // of the same second would have had.
        const QString expected = QStringLiteral("Could not write %1-2.json: %2")
                                     .arg(path.chopped(5), QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(message, expected);
        QCOMPARE(readFile(path), older);
        // The older backup is the sole file left: no half-written one under the final name and no
        // hidden temporary one.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(path).fileName()));
        QCOMPARE(AppServices::instance().lastBackup(), QStringLiteral("before"));
    }
#endif

private:
    std::optional<QTemporaryDir> m_chosen; // where the user keeps the files picked for a restore
};

QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
