/*
 * Drives the database service against real SQLite files and checks what ends up on disk, which
 * texts failures carry and which thread the work runs on. Most tests put a file in a chosen state,
 * let a first call on the service open it, and then inspect it through a second, read-only SQLite
 * connection, so a result kept only in the service's memory would not pass. Upgrade scripts build
 * files of older schema versions, and each builds on the one before it. Failures are caught as
 * text and compared with the expected message, often next to a byte comparison showing the file
 * was left alone.
 */
#include "AsyncWait.h"
#include "ClinicFixture.h"
#include "core/AppError.h"
#include "data/Appointment.h"
#include "data/DatabaseSchema.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "data/RowStatements.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Puts something that is not a usable database at the given path.
using UnusableFile = std::function<void(const QString& path)>;

// Test tables keep their cells in QVariant, so a type used with addColumn and QFETCH must be
// declared as a metatype. The macro specialises a Qt template and has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(Row)
Q_DECLARE_METATYPE(UnusableFile)

namespace {

// One fixed moment keeps rows the same from run to run. The parse result is dereferenced
// unchecked, so the literal must stay a valid timestamp.
const LocalTimestamp kCreated = *LocalTimestamp::parse(u"2025-03-07T09:05:02.123");

// The update time equals the creation time, as for a patient that was never edited, and fields not
// named here stay at Patient's own defaults.
Row patientRow(const QString& id, const QString& name) {
    return Patient({.id = id, .name = name, .createdAt = kCreated, .updatedAt = kCreated}).toRow();
}

// The patient id is taken as given: no patient with that id has to exist, and some tests rely on
// that.
Row appointmentRow(const QString& id, const QString& patientId) {
    return Appointment({.id = id, .patientId = patientId, .date = "2025-03-07", .time = "09:00", .createdAt = kCreated})
        .toRow();
}

Row prescriptionRow(const QString& id, const QString& patientId) {
    return Prescription({.id = id, .patientId = patientId, .createdAt = kCreated}).toRow();
}

// Ordering by rowid lists the entries as they were added to the schema, so a comparison with this
// list checks the order as well as the names. Indexes and tables that SQLite makes by itself
// appear too.
QStringList schemaOf(const QString& file) {
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement statement(db, "SELECT type || ' ' || name FROM sqlite_master ORDER BY rowid");
    QStringList entries;
    while (statement.executeStep())
        entries.append(QString::fromUtf8(statement.getColumn(0).getText()));
    return entries;
}

// SQLite keeps user_version in the file itself and reports 0 for a file where it was never set.
int userVersionOf(const QString& file) {
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA user_version").getInt();
}

// Every row of `table`, each as its SQL literal text, read beside the service.
QStringList dumpOf(const QString& file, const QString& table) {
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    // Builds the select list for the table's columns. For patient_search it yields quote(name) ||
    // ',' || quote(digits) || ',' || quote(phone). quote() turns NULL into the word NULL; without
    // it a single NULL cell would make the whole joined line NULL. It also keeps empty text, NULL
    // and numbers distinguishable.
    SQLite::Statement columns(db, "SELECT group_concat('quote(' || name || ')', ' || '','' || ') FROM pragma_table_info(?)");
    columns.bind(1, table.toStdString());
    columns.executeStep();
    // A table name cannot be a bound parameter, so it is joined into the text; pass fixed names
    // only. The rowid order makes two dumps of unchanged rows equal line by line.
    SQLite::Statement rows(db, "SELECT " + columns.getColumn(0).getString() + " FROM " + table.toStdString() + " ORDER BY rowid");
    QStringList lines;
    while (rows.executeStep())
        lines.append(QString::fromUtf8(rows.getColumn(0).getText()));
    return lines;
}

// The counts of patients, appointments and prescriptions as kept, and as the tables hold them.
QList<qint64> keptCountsOf(const QString& file) {
    // The table order must match the one in trueCountsOf, because callers compare the two lists
    // position by position.
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    QList<qint64> counts;
    for (const char* table : {"patients", "appointments", "prescriptions"})
        counts.append(db.execAndGet("SELECT count FROM record_counts WHERE name = '" + std::string(table) + "'").getInt64());
    return counts;
}

// Counts the rows themselves, independently of the triggers that maintain record_counts, and so
// serves as the reference for keptCountsOf.
QList<qint64> trueCountsOf(const QString& file) {
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    QList<qint64> counts;
    for (const char* table : {"patients", "appointments", "prescriptions"})
        counts.append(db.execAndGet("SELECT count(*) FROM " + std::string(table)).getInt64());
    return counts;
}

// The schema and rows of a clinic database written by version 1 of the program.
const char* const kVersionOneFile = R"(
CREATE TABLE patients (id TEXT PRIMARY KEY, name TEXT NOT NULL, phone TEXT, email TEXT, date_of_birth TEXT,
  gender TEXT, blood_type TEXT, address TEXT, medical_history TEXT, allergies TEXT, notes TEXT,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE prescriptions (id TEXT PRIMARY KEY, patient_id TEXT NOT NULL, patient_name TEXT, diagnosis TEXT,
  medications TEXT, notes TEXT, created_at TEXT NOT NULL,
  FOREIGN KEY (patient_id) REFERENCES patients(id) ON DELETE CASCADE);
CREATE TABLE appointments (id TEXT PRIMARY KEY, patient_id TEXT NOT NULL, patient_name TEXT, date TEXT NOT NULL,
  time TEXT NOT NULL, duration_minutes INTEGER DEFAULT 30, type TEXT, status TEXT DEFAULT 'scheduled', notes TEXT,
  created_at TEXT NOT NULL, FOREIGN KEY (patient_id) REFERENCES patients(id) ON DELETE CASCADE);
CREATE INDEX idx_patients_name ON patients(name);
CREATE INDEX idx_appointments_date ON appointments(date);
CREATE INDEX idx_appointments_patient ON appointments(patient_id);
CREATE INDEX idx_prescriptions_patient ON prescriptions(patient_id);
INSERT INTO patients VALUES ('p1', 'علي حسن', '0790000001', NULL, '1980-02-01', 'male', 'A+', NULL, NULL, NULL, NULL,
  '2025-03-07T09:05:02.123', '2025-03-07T09:05:02.123');
INSERT INTO patients VALUES ('p2', 'Sara', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  '2025-02-01T10:00:00.000', '2025-02-01T10:00:00.000');
INSERT INTO prescriptions VALUES ('rx1', 'p1', 'علي حسن', 'زكام', '[{"name":"Paracetamol"}]', NULL,
  '2025-03-08T11:00:00.000');
INSERT INTO appointments VALUES ('a1', 'p1', 'علي حسن', '2025-03-09', '10:30', 30, 'كشف', 'completed', NULL,
  '2025-03-07T09:06:00.000');
INSERT INTO appointments (id, patient_id, date, time, created_at) VALUES ('a2', 'p2', '2025-03-20', '12:00',
  '2025-02-01T10:01:00.000');
PRAGMA user_version = 1;
)";

// What version 2 added to it: the indexes of the statistics.
const char* const kVersionTwoSteps = R"(
CREATE INDEX idx_patients_created ON patients(created_at);
CREATE INDEX idx_prescriptions_created ON prescriptions(created_at);
CREATE INDEX idx_appointments_created ON appointments(created_at);
CREATE INDEX idx_appointments_status_date ON appointments(status, date);
PRAGMA user_version = 2;
)";

// What version 3 added then: the search index as the program's own functions filled it.
const char* const kVersionThreeSteps = R"(
CREATE VIRTUAL TABLE patient_search USING fts5(name, digits, phone, tokenize = 'trigram case_sensitive 1');
CREATE TRIGGER patient_search_insert AFTER INSERT ON patients BEGIN
  INSERT INTO patient_search(rowid, name, digits, phone)
  VALUES (new.rowid, patient_fold(new.name), patient_digits(new.phone), patient_fold(new.phone));
END;
CREATE TRIGGER patient_search_update AFTER UPDATE OF name, phone ON patients BEGIN
  UPDATE patient_search SET name = patient_fold(new.name), digits = patient_digits(new.phone),
    phone = patient_fold(new.phone) WHERE rowid = new.rowid;
END;
CREATE TRIGGER patient_search_delete AFTER DELETE ON patients BEGIN
  DELETE FROM patient_search WHERE rowid = old.rowid;
END;
INSERT INTO patient_search(rowid, name, digits, phone) VALUES (1, 'علي حسن', '0790000001', '0790000001');
INSERT INTO patient_search(rowid, name, digits, phone) VALUES (2, 'sara', NULL, NULL);
DROP INDEX idx_appointments_date;
CREATE INDEX idx_appointments_date_time ON appointments(date, time);
PRAGMA user_version = 3;
)";

// Makes the database file by hand before the service first opens it.
void prepareFile(const ClinicFixture& clinic, const char* sql) {
    // SQLite creates a missing file but not a missing folder, so the folder comes first. The
    // connection closes when the function returns, which leaves the file complete and unlocked
    // before the service opens it.
    QDir().mkpath(QFileInfo(clinic.databasePath()).path());
    SQLite::Database db(clinic.databasePath().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

// What is at `path`, to tell whether anything touched it: a file's bytes, or a
// directory's entries.
QByteArray contentAt(const QString& path) {
    // Hidden entries are listed as well, so a stray hidden file would change the result. A file
    // that cannot be opened yields "missing", which differs from the empty result of an empty
    // file.
    if (QFileInfo(path).isDir())
        return "directory: " + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u',').toUtf8();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// The path is given in the platform's own separators because the service's message shows it that
// way, and a plain path would not match on Windows.
QString openFailure(const ClinicFixture& clinic, const QString& cause) {
    return QStringLiteral("The clinic database %1 could not be opened: %2")
        .arg(QDir::toNativeSeparators(clinic.databasePath()), cause);
}

// Serves both as a query and as the usual way to make the service open its file, since the opening
// happens on first use. A failure to open or to read the table comes out of resultOf, where
// failureOf can turn it into text.
qint64 patientCount(DatabaseService& database) {
    return resultOf(database.run([](SQLite::Database& db) {
        return RowStatements::count(db, QStringLiteral("SELECT COUNT(*) as count FROM patients"));
    }));
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Every test makes its own folder and service, so none depends on what an earlier one
// stored.
class DatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void firstOpenCreatesFolderFileAndSchema() {
        ClinicFixture clinic;
        // Building the fixture must not create the folder already; otherwise the checks below
        // would not show that the first call made it.
        QVERIFY(!QDir(clinic.documentsPath()).exists(QStringLiteral("Tessaloran")));
        QCOMPARE(patientCount(clinic.database()), 0);
        QVERIFY(QFile::exists(clinic.databasePath()));
        // The order is part of the check. It follows the upgrade steps: tables first, then the
        // statistics indexes, the search index, and the counting table with its triggers. The
        // autoindex entries come from the TEXT primary keys, and the five patient_search_ tables
        // are FTS5's own storage. idx_appointments_date is absent because
        // idx_appointments_date_time took its place in version 3.
        QCOMPARE(schemaOf(clinic.databasePath()),
                 QStringList({"table patients", "index sqlite_autoindex_patients_1", "table prescriptions",
                              "index sqlite_autoindex_prescriptions_1", "table appointments",
                              "index sqlite_autoindex_appointments_1", "index idx_patients_name",
                              "index idx_appointments_patient", "index idx_prescriptions_patient",
                              "index idx_patients_created", "index idx_prescriptions_created",
                              "index idx_appointments_created", "index idx_appointments_status_date",
                              "table patient_search", "table patient_search_data", "table patient_search_idx",
                              "table patient_search_content", "table patient_search_docsize",
                              "table patient_search_config", "trigger patient_search_insert",
                              "trigger patient_search_update", "trigger patient_search_delete",
                              "index idx_appointments_date_time", "table record_counts",
                              "trigger patients_counted_insert",
                              "trigger patients_counted_delete", "trigger appointments_counted_insert",
                              "trigger appointments_counted_delete", "trigger prescriptions_counted_insert",
                              "trigger prescriptions_counted_delete", "trigger patients_out_of_order_insert",
                              "trigger patients_out_of_order_update"}));
        QCOMPARE(userVersionOf(clinic.databasePath()), DatabaseSchema::kVersion);
        const QStringList columns = resultOf(clinic.database().run([](SQLite::Database& db) {
            QStringList found;
            // Each line reads name, type, not-null flag, default and key position. The word
            // notnull is an SQL operator and needs the quotes, and ifnull keeps a column without a
            // default from turning its whole line into NULL. Text defaults keep their SQL quotes,
            // hence 'scheduled' in the expected list, while id shows 0 for not-null because SQLite
            // does not imply it for a TEXT key.
            SQLite::Statement statement(db, "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                                            "ifnull(dflt_value, '-') || ' ' || pk FROM pragma_table_info('appointments')");
            while (statement.executeStep())
                found.append(QString::fromUtf8(statement.getColumn(0).getText()));
            return found;
        }));
        QCOMPARE(columns, QStringList({"id TEXT 0 - 1", "patient_id TEXT 1 - 0", "patient_name TEXT 0 - 0",
                                       "date TEXT 1 - 0", "time TEXT 1 - 0", "duration_minutes INTEGER 0 30 0",
                                       "type TEXT 0 - 0", "status TEXT 0 'scheduled' 0", "notes TEXT 0 - 0",
                                       "created_at TEXT 1 - 0"}));
    }

    void existingFilesKeepTheirTables_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("negative version") << "CREATE TABLE notes (x); PRAGMA user_version = -1";
    }
    // A negative version is neither a new file nor a known older one. Opening it adds no clinic
    // tables and only sets the version.
    void existingFilesKeepTheirTables() {
        QFETCH(QString, sql);
        ClinicFixture clinic;
        prepareFile(clinic, sql.toUtf8().constData());
        // An empty job is enough to open the file. patientCount would fail here, because this file
        // has no patients table.
        resultOf(clinic.database().run([](SQLite::Database&) {}));
        QCOMPARE(schemaOf(clinic.databasePath()), QStringList({"table notes"}));
        QCOMPARE(userVersionOf(clinic.databasePath()), DatabaseSchema::kVersion);
    }

    // A clinic database as versions 1 and 2 of the program left it, with rows in every table.
    void olderFileGainsTheIndexesAndKeepsItsRows_data() {
        QTest::addColumn<QString>("sql");
        // Each later row repeats the earlier scripts, so a version 3 file has gone through the
        // same steps, in the same order, as one that was upgraded twice.
        QTest::newRow("version 1") << QString::fromUtf8(kVersionOneFile);
        QTest::newRow("version 2") << QString::fromUtf8(kVersionOneFile) + QString::fromUtf8(kVersionTwoSteps);
        // The version 3 triggers call patient_fold and patient_digits, which the plain connection
        // in prepareFile does not define. That works because a trigger body runs only when it
        // fires, and all inserts into patients stand in the first script. Adding a patient after
        // these triggers would fail here.
        QTest::newRow("version 3") << QString::fromUtf8(kVersionOneFile) + QString::fromUtf8(kVersionTwoSteps) +
                                          QString::fromUtf8(kVersionThreeSteps);
    }
    void olderFileGainsTheIndexesAndKeepsItsRows() {
        QFETCH(QString, sql);
        ClinicFixture clinic;
        prepareFile(clinic, sql.toUtf8().constData());
        const QStringList tables = {"patients", "prescriptions", "appointments"};
        QMap<QString, QStringList> before;
        // The rows are recorded before the service first sees the file, so the comparison further
        // down covers everything the upgrade did.
        for (const QString& table : tables)
            before.insert(table, dumpOf(clinic.databasePath(), table));

        QCOMPARE(patientCount(clinic.database()), 2);
        QCOMPARE(userVersionOf(clinic.databasePath()), DatabaseSchema::kVersion);
        const QStringList schema = schemaOf(clinic.databasePath());
        for (const char* index : {"index idx_patients_name", "index idx_patients_created", "index idx_prescriptions_created",
                                  "index idx_appointments_created", "index idx_appointments_status_date",
                                  "index idx_appointments_date_time", "table patient_search"})
            QVERIFY2(schema.contains(QLatin1String(index)), index);
        // The search index holds every patient already there, as the triggers would have written it.
        QCOMPARE(dumpOf(clinic.databasePath(), "patient_search"),
                 QStringList({"'علي حسن','0790000001','0790000001'", "'sara',NULL,NULL"}));
        // The query ends in alef maqsura while the stored name ends in yeh, so a match shows that
        // the search treats the two letters as one. Its three letters are the shortest text a
        // trigram index can match.
        const QList<Patient> found = resultOf(clinic.database().patients().queryPatients("على")).list;
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).id(), "p1");
        for (const QString& table : tables)
            QCOMPARE(dumpOf(clinic.databasePath(), table), before.value(table));
        // These files have no record_counts table, so the upgrade has to count the rows already
        // present: 2 patients, 2 appointments and 1 prescription. Triggers alone would see only
        // later changes.
        QCOMPARE(keptCountsOf(clinic.databasePath()), trueCountsOf(clinic.databasePath()));
        // Sara was written after Ali with an earlier creation time.
        QCOMPARE(SQLite::Database(clinic.databasePath().toStdString(), SQLite::OPEN_READONLY)
                     .execAndGet("SELECT count FROM record_counts WHERE name = 'patients_out_of_order'")
                     .getInt(),
                 1);
        // For March 2025, p1 counts as new and p2, created in February, does not. Both
        // appointments count by their date, 9 and 20 March, although a2 was created in February.
        // a1 is completed; a2 has the default status scheduled and so adds to neither the
        // completed nor the cancelled figure.
        QCOMPARE(resultOf(clinic.database().statistics().monthlyReport(2025, 3)),
                 (MonthlyReport{.year = 2025, .month = 3, .newPatients = 1, .prescriptions = 1, .totalAppointments = 2,
                                .completedAppointments = 1, .cancelledAppointments = 0}));
    }

    // Versions 1 and 2 said nothing of their tables; a file that lacks them cannot gain
    // the indexes and is reported, unchanged, rather than made into something else.
    void olderFileWithoutTheTablesIsReportedUnchanged_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << 1;
        QTest::newRow("version 2") << 2;
        QTest::newRow("version 3") << 3;
    }
    // The check stops after "no such table: ", so it does not depend on which table the upgrade
    // looks for first.
    void olderFileWithoutTheTablesIsReportedUnchanged() {
        QFETCH(int, version);
        ClinicFixture clinic;
        prepareFile(clinic, QStringLiteral("CREATE TABLE notes (x); INSERT INTO notes VALUES ('kept'); PRAGMA user_version = %1")
                                .arg(version)
                                .toUtf8()
                                .constData());
        const QByteArray before = contentAt(clinic.databasePath());
        QVERIFY(failureOf([&] { patientCount(clinic.database()); }).startsWith(openFailure(clinic, "no such table: ")));
        // Comparing bytes is stricter than comparing rows: user_version lies in the file's header,
        // so a version raised before the failing step, or an index left from an earlier one, would
        // show here.
        QCOMPARE(contentAt(clinic.databasePath()), before);
    }

    // This program cannot know what a newer schema changed: marking the file as
    // version 1 would let it write rows the newer program no longer understands.
    void newerFilesAreRefusedUnchanged_data() {
        // Both versions must lie above DatabaseSchema::kVersion to be refused. The first follows
        // the constant, while 9 is fixed and has to be raised once the schema reaches that number.
        QTest::addColumn<int>("version");
        QTest::newRow("next version") << DatabaseSchema::kVersion + 1;
        QTest::newRow("version 9") << 9;
    }
    void newerFilesAreRefusedUnchanged() {
        QFETCH(int, version);
        ClinicFixture clinic;
        // The file has a patients table on purpose: counting its rows would succeed, so the
        // failure can come only from the version check.
        prepareFile(clinic, QStringLiteral("CREATE TABLE patients (x); INSERT INTO patients VALUES ('kept'); "
                                           "PRAGMA user_version = %1")
                                .arg(version)
                                .toUtf8()
                                .constData());
        const QByteArray before = contentAt(clinic.databasePath());
        const QString expected = openFailure(
            clinic, QStringLiteral("it was made by a newer version of Tessaloran (schema version %1; this version "
                                   "reads schema version %2)")
                        .arg(version)
                        .arg(DatabaseSchema::kVersion));
        // The second attempt uses the same service and must fail with the same text, which shows
        // that a refused file is not taken for an open one on the next call.
        for (int attempt = 0; attempt < 2; ++attempt)
            QCOMPARE(failureOf([&] { patientCount(clinic.database()); }), expected);
        QCOMPARE(contentAt(clinic.databasePath()), before);
        // No journal, copy or other visible file may remain beside the database after the
        // refusals.
        QCOMPARE(QDir(QFileInfo(clinic.databasePath()).path()).entryList(QDir::Files), QStringList{"tessaloran.db"});
    }

    // Covers both halves of a failed creation: the version stays 0, so the file is still seen as
    // new, and the same service object tries again on its next call instead of repeating the first
    // error.
    void failedSchemaLeavesNothingAndIsRetried() {
        ClinicFixture clinic;
        // A version-0 file that already has "patients" makes the first CREATE fail.
        prepareFile(clinic, "CREATE TABLE patients (x)");
        QCOMPARE(failureOf([&] { patientCount(clinic.database()); }), openFailure(clinic, "table patients already exists"));
        QCOMPARE(schemaOf(clinic.databasePath()), QStringList({"table patients"}));
        QCOMPARE(userVersionOf(clinic.databasePath()), 0);

        {
            // The inner block closes this connection before the service opens the file again, so
            // no lock of the test's own is in the way.
            SQLite::Database db(clinic.databasePath().toStdString(), SQLite::OPEN_READWRITE);
            db.exec("DROP TABLE patients");
        }
        QCOMPARE(patientCount(clinic.database()), 0);
        QCOMPARE(userVersionOf(clinic.databasePath()), DatabaseSchema::kVersion);
    }

    void unusableFilesAreReportedNotReplaced_data() {
        QTest::addColumn<UnusableFile>("make");
        QTest::addColumn<QString>("failure");
        // A failed QVERIFY inside these lambdas leaves the lambda only. The test is marked as
        // failed, but unusableFilesAreReportedNotReplaced still runs on with whatever is at the
        // path.
        QTest::newRow("text file") << UnusableFile([](const QString& path) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The line is 46 bytes long, so 200 copies make 9200 bytes, well over SQLite's
            // 100-byte header. The file is therefore judged by its content and not by being too
            // short.
            file.write(QByteArray("These are the doctor's notes, not a database.\n").repeated(200));
        }) << "could not be opened: file is not a database";
        QTest::newRow("directory in its place") << UnusableFile([](const QString& path) {
            QVERIFY(QDir().mkpath(path));
        }) << "could not be opened: unable to open database file";
        // The header and the schema are sound, so the file opens; the damage shows
        // when the table is read.
        QTest::newRow("damaged table") << UnusableFile([](const QString& path) {
            {
                // The page size is fixed before the first table is made, so page 1 (bytes 0 to
                // 4095) holds the header and schema and page 2 starts at byte 4096. With the
                // version already current, opening runs no creation or upgrade step. The block
                // closes the connection before the raw bytes are overwritten.
                SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                db.exec("PRAGMA page_size = 4096; CREATE TABLE patients (x); INSERT INTO patients VALUES ('Ali'); "
                        "PRAGMA user_version = " + std::to_string(DatabaseSchema::kVersion));
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(4096)); // page 2, the table's root
            // 0xff is not a valid page type for a table, so SQLite reports the damage once the
            // count reads this page. The message therefore says "read" where the other two rows
            // say "opened".
            file.write(QByteArray(4096, '\xff'));
        }) << "could not be read: database disk image is malformed";
    }
    void unusableFilesAreReportedNotReplaced() {
        QFETCH(UnusableFile, make);
        QFETCH(QString, failure);
        ClinicFixture clinic;
        // The makers write straight to the database path and need its parent folder to exist.
        QVERIFY(QDir().mkpath(QFileInfo(clinic.databasePath()).path()));
        make(clinic.databasePath());
        const QByteArray before = contentAt(clinic.databasePath());
        const QString expected =
            QStringLiteral("The clinic database %1 %2").arg(QDir::toNativeSeparators(clinic.databasePath()), failure);
        for (int attempt = 0; attempt < 2; ++attempt)
            QCOMPARE(failureOf([&] { patientCount(clinic.database()); }), expected);
        // For the directory case contentAt compares the entries, so this also shows that nothing
        // was created inside it.
        QCOMPARE(contentAt(clinic.databasePath()), before);
    }

    // The clinic folder is made as a new account needs it; only a folder that truly
    // cannot be made is an error, naming it and the system's reason.
    void firstUseMakesTheClinicFolder_data() {
        // The text says what to prepare under the home folder: empty means nothing, a trailing
        // slash means a folder, the word read-only takes away write permission, and anything else
        // is a file at that path.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("failure"); // empty when the first use succeeds
        QTest::newRow("no Documents folder") << "" << "";
        QTest::newRow("Documents without Tessaloran") << "Documents/" << "";
        QTest::newRow("a file named Tessaloran") << "Documents/Tessaloran" << "Documents/Tessaloran";
        // The obstacle is the file Documents, yet the message names the folder that was wanted,
        // Documents/Tessaloran.
        QTest::newRow("a file named Documents") << "Documents" << "Documents/Tessaloran";
        QTest::newRow("read-only home") << "read-only" << "Documents/Tessaloran";
    }
    void firstUseMakesTheClinicFolder() {
        QFETCH(QString, layout);
        QFETCH(QString, failure);
        // Declared before the service, so it is destroyed after it: the database is closed by the
        // time the folder is removed.
        QTemporaryDir home;
        if (layout == QLatin1String("read-only")) {
#ifdef Q_OS_UNIX
            // Root may write into a folder whatever its permission bits say, so the creation would
            // succeed and the expected failure would not come.
            if (::geteuid() == 0)
                QSKIP("Permissions do not bind root; this case runs only as an ordinary user");
#endif
            // Read and execute without write lets entries be looked up but not created.
            QVERIFY(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (layout.endsWith(u'/')) {
            QVERIFY(QDir(home.path()).mkpath(layout));
        } else if (!layout.isEmpty()) {
            // Makes the parent of the file. For Documents/Tessaloran that is Documents; for plain
            // Documents it is ".", which exists already.
            QVERIFY(QDir(home.path()).mkpath(QFileInfo(layout).path()));
            QFile file(home.filePath(layout));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("notes");
        }
        const QString documents = home.filePath(QStringLiteral("Documents"));
        DatabaseService database(DocumentsFolder::at(documents));
        // An empty outcome means that the call succeeded; it is kept in a variable so the
        // permissions can be restored before anything is checked.
        const QString outcome = failureOf([&] { patientCount(database); });
        // Must come before the first check, because a failed check returns at once and
        // QTemporaryDir could then not remove what lies in a read-only folder. For the other
        // layouts it makes no difference.
        QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (failure.isEmpty()) {
            QCOMPARE(outcome, QString());
            QVERIFY(QFileInfo(documents + QStringLiteral("/Tessaloran/tessaloran.db")).isFile());
            return;
        }
        const QString prefix =
            QStringLiteral("The folder %1 could not be created: ").arg(QDir::toNativeSeparators(home.filePath(failure)));
        // The system's reason differs between platforms, so the test asks only that some text
        // follows the prefix.
        QVERIFY2(outcome.startsWith(prefix) && outcome.size() > prefix.size(), qPrintable(outcome));
        // Only the layouts that put a file in the way reach this block. The file must still hold
        // its text, so it was not replaced by the folder.
        if (!layout.endsWith(u'/') && layout != QLatin1String("read-only")) {
            QFile file(home.filePath(layout));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("notes"));
        }
    }

    // Deleted while the program runs, the open file still reads but refuses every
    // write: the next save writes it back, every record with it, and is kept.
    void fileDeletedWhileOpenIsWrittenBack_data() {
        QTest::addColumn<QString>("deleted"); // under the temporary home
        QTest::newRow("the Documents folder") << "Documents";
        QTest::newRow("the clinic folder") << "Documents/Tessaloran";
        QTest::newRow("the file") << "Documents/Tessaloran/tessaloran.db";
    }
    void fileDeletedWhileOpenIsWrittenBack() {
        QFETCH(QString, deleted);
        ClinicFixture clinic;
        resultOf(clinic.database().patients().insertPatientRow(patientRow("p1", "علي")));
        // Goes up from Documents to the temporary home, so the row "Documents" removes the whole
        // folder and the longer paths remove less.
        const QString path = QDir(clinic.documentsPath()).filePath("../" + deleted);
        QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
        QVERIFY(!QFileInfo::exists(clinic.databasePath()));

        QCOMPARE(failureOf([&] { resultOf(clinic.database().patients().insertPatientRow(patientRow("p2", "Sara"))); }),
                 QString());
        // Two rows in the new file mean that p1, whose file was deleted, was carried over from the
        // open connection along with the newly saved p2.
        QCOMPARE(dumpOf(clinic.databasePath(), "patients").size(), 2);
        // The service's own view must agree with the file, so it has not gone on working with a
        // different database than the one just written.
        QCOMPARE(patientCount(clinic.database()), 2);
    }

    // Differs from the deletion cases in that a foreign file now stands at the path. Writing the
    // records back would destroy it, so the save has to fail and say that nothing was stored.
    void fileThatTookTheOpenOnesPlaceIsNotTouched() {
        ClinicFixture clinic;
        resultOf(clinic.database().patients().insertPatientRow(patientRow("p1", "علي")));
        QVERIFY(QFile::remove(clinic.databasePath()));
        {
            QFile other(clinic.databasePath());
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("another program's file");
        }
        const QString failure =
            failureOf([&] { resultOf(clinic.database().patients().insertPatientRow(patientRow("p2", "Sara"))); });
        QCOMPARE(failure, QStringLiteral("The clinic database %1 was replaced while Tessaloran was running; nothing was "
                                         "saved. Restart Tessaloran to use the file now there.")
                              .arg(QDir::toNativeSeparators(clinic.databasePath())));
        QCOMPARE(contentAt(clinic.databasePath()), QByteArray("another program's file"));
    }

    void concurrentFirstCallersShareOneConnection() {
        ClinicFixture clinic;
        QList<QFuture<std::pair<Qt::HANDLE, sqlite3*>>> calls;
        // All eight calls are issued before any of them is waited for, so the later ones can
        // arrive while the first is still opening the file.
        for (int i = 0; i < 8; ++i) {
            calls.append(clinic.database().run([](SQLite::Database& db) {
                return std::pair(QThread::currentThreadId(), db.getHandle());
            }));
        }
        const auto first = resultOf(calls.constFirst());
        // Equal pairs of thread id and connection handle mean that the callers shared one worker
        // thread and one connection; a second open would give another handle.
        for (const auto& call : calls)
            QCOMPARE(resultOf(call), first);
        QVERIFY(first.first != QThread::currentThreadId());
    }

    void appointmentColumnDefaults() {
        ClinicFixture clinic;
        Row row;
        // Copies just the columns the table requires. duration_minutes and status must be absent
        // and not null, because SQLite applies a column's default only when the insert does not
        // name the column.
        for (const char* key : {"id", "patient_id", "date", "time", "created_at"})
            row.append(QString::fromLatin1(key), appointmentRow("a1", "p1").value(QString::fromLatin1(key)));
        resultOf(clinic.database().appointments().insertAppointmentRow(row));
        const Appointment stored = resultOf(clinic.database().appointments().queryAppointments()).list.at(0);
        QCOMPARE(stored.durationMinutes(), 30);
        QCOMPARE(stored.status(), QStringLiteral("scheduled"));
    }

    void foreignKeysAreNotEnforced() {
        ClinicFixture clinic;
        DatabaseService& database = clinic.database();
        resultOf(database.patients().insertPatientRow(patientRow("p1", "Ali")));
        resultOf(database.appointments().insertAppointmentRow(appointmentRow("a1", "p1")));
        resultOf(database.appointments().insertAppointmentRow(appointmentRow("a2", "nobody")));
        resultOf(database.prescriptions().insertPrescriptionRow(prescriptionRow("rx1", "p1")));
        // Removes the patients table's rows directly, without touching the related records. The
        // version 1 tables declare ON DELETE CASCADE, but SQLite acts on it only when foreign_keys
        // is on, so both appointments and the prescription remain, including a2, whose patient
        // never existed. Turning enforcement on would change what this delete does.
        resultOf(database.run([](SQLite::Database& db) { RowStatements::deleteRows(db, "patients"); }));
        QCOMPARE(resultOf(database.appointments().queryAppointments()).list.size(), 2);
        QCOMPARE(resultOf(database.prescriptions().queryPrescriptions()).list.size(), 1);
    }

    // Rows keep texts shared within a column while it has few different ones, and
    // their cells in pieces of a fixed size: past both limits every value must
    // still read back as stored, repeats included.
    void readRowsKeepEveryValuePastTheSharingAndPieceLimits() {
        ClinicFixture clinic;
        // Must agree with the limit 5999 in the query below, which produces the numbers 0 to 5999.
        constexpr int kRows = 6000;
        const QList<Row> rows = resultOf(clinic.database().run([](SQLite::Database& db) {
            // A temporary table belongs to its connection and stays out of the clinic's file.
            // Filling and reading it in one job keeps both on that connection.
            db.exec("CREATE TEMP TABLE mixed (n INTEGER, name TEXT, gender TEXT, other)");
            // Gives 3000 different names, each used twice, next to a gender column with three
            // values, so both many and few different texts occur. The last column changes its type
            // from row to row. For x = 3001 the row is 'name 1', NULL and 3001.5; for x = 5 it is
            // 'name 5', empty text and 5.5.
            db.exec("WITH RECURSIVE k(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM k WHERE x < 5999) "
                    "INSERT INTO mixed SELECT x, 'name ' || (x % 3000), "
                    "CASE x % 3 WHEN 0 THEN 'ذكر' WHEN 1 THEN NULL ELSE '' END, "
                    "CASE x % 4 WHEN 0 THEN x WHEN 1 THEN x + 0.5 WHEN 2 THEN 'other ' || x ELSE x'00ff' END FROM k");
            return RowStatements::select(db, QStringLiteral("SELECT * FROM mixed ORDER BY n"));
        }));
        QCOMPARE(rows.size(), kRows);
        for (int x = 0; x < kRows; ++x) {
            const Row& row = rows.at(x);
            // Null and empty text are separate expectations, so a reader that merged them would
            // fail on every third row.
            const QVariant gender = x % 3 == 0 ? QVariant(QStringLiteral("ذكر")) : x % 3 == 1 ? QVariant() : QVariant(QString(""));
            const QVariant other = x % 4 == 0   ? QVariant(qint64(x))
                                   : x % 4 == 1 ? QVariant(x + 0.5)
                                   : x % 4 == 2 ? QVariant(QStringLiteral("other %1").arg(x))
                                                : QVariant(QByteArray("\x00\xff", 2));
            // The number is widened to qint64 to match SQLite's 64-bit integers, and the byte
            // array above carries an explicit length because its first byte is zero and would
            // otherwise end it.
            QCOMPARE(row.values(), QVariantList({qint64(x), QStringLiteral("name %1").arg(x % 3000), gender, other}));
        }
    }

    void clearAllDataEmptiesTheTablesOnly() {
        ClinicFixture clinic;
        DatabaseService& database = clinic.database();
        resultOf(database.patients().insertPatientRow(patientRow("p1", "Ali")));
        resultOf(database.appointments().insertAppointmentRow(appointmentRow("a1", "p1")));
        resultOf(database.prescriptions().insertPrescriptionRow(prescriptionRow("rx1", "p1")));
        QStringList schema = schemaOf(clinic.databasePath());
        resultOf(database.clearAllData());
        for (const char* table : {"patients", "appointments", "prescriptions"})
            QVERIFY(clinic.dump(QString::fromLatin1(table)).isEmpty());
        // The search index holds names and phones of its own, so emptying patients alone would
        // leave them behind there.
        QVERIFY(dumpOf(clinic.databasePath(), "patient_search").isEmpty());
        // The search index is made anew, so it comes later in the schema.
        QStringList after = schemaOf(clinic.databasePath());
        // Sorting drops the order on purpose: the same entries must exist, wherever they now
        // stand.
        schema.sort();
        after.sort();
        QCOMPARE(after, schema);
        // Patients added after it are found.
        resultOf(database.patients().insertPatientRow(patientRow("p2", "Sara")));
        // A lower-case query finds the new patient only if the insert trigger exists again and
        // fills the rebuilt index with the folded name.
        QCOMPARE(resultOf(database.patients().queryPatients("sara")).list.size(), 1);
        QCOMPARE(userVersionOf(clinic.databasePath()), DatabaseSchema::kVersion);
    }

    // The kept counts are what the lists and the dashboard show as totals: they
    // follow every insert and delete, the removal of a patient with its records,
    // deleting everything and a restore.
    void keptCountsFollowEveryChange() {
        ClinicFixture clinic;
        DatabaseService& database = clinic.database();
        // A failed check leaves only this lambda and the test goes on, so the step text is what
        // tells which change broke the counts.
        const auto countsAgree = [&](const char* step) {
            QVERIFY2(keptCountsOf(clinic.databasePath()) == trueCountsOf(clinic.databasePath()), step);
        };
        for (const QString id : {"p1", "p2", "p3"}) {
            resultOf(database.patients().insertPatientRow(patientRow(id, "Ali " + id)));
            resultOf(database.appointments().insertAppointmentRow(appointmentRow("a-" + id, id)));
            resultOf(database.prescriptions().insertPrescriptionRow(prescriptionRow("rx-" + id, id)));
        }
        countsAgree("after inserts");
        QCOMPARE(keptCountsOf(clinic.databasePath()), QList<qint64>({3, 3, 3}));
        resultOf(database.appointments().deleteAppointmentRow("a-p1"));
        resultOf(database.prescriptions().deletePrescriptionRow("rx-p2"));
        resultOf(database.patients().deletePatientWithRecords("p3"));
        countsAgree("after deletes");
        // From 3 of each: deleting a-p1 and rx-p2 takes one appointment and one prescription, and
        // removing p3 with its records takes one of each kind. That leaves 2 patients, 1
        // appointment (a-p2) and 1 prescription (rx-p1).
        QCOMPARE(keptCountsOf(clinic.databasePath()), QList<qint64>({2, 1, 1}));
        QCOMPARE(resultOf(database.patients().countPatients({})), 2);
        QCOMPARE(resultOf(database.appointments().countAppointments({})), 1);
        QCOMPARE(resultOf(database.prescriptions().countPrescriptions()), 1);

        // The backup goes through JSON text and back, so the restore works from what a written
        // backup would contain.
        const QJsonObject backup = QJsonDocument::fromJson(resultOf(database.backup().exportAllTables()).toJson()).object();
        resultOf(database.clearAllData());
        countsAgree("after deleting everything");
        QCOMPARE(keptCountsOf(clinic.databasePath()), QList<qint64>({0, 0, 0}));
        // Gives the restore something to replace. Had p4 survived, the patient count would be 3
        // and not the 2 expected below.
        resultOf(database.patients().insertPatientRow(patientRow("p4", "Sara")));
        resultOf(database.backup().replaceAllTables(backup));
        countsAgree("after a restore");
        QCOMPARE(keptCountsOf(clinic.databasePath()), QList<qint64>({2, 1, 1}));
    }

    void failuresCarrySqliteText_data() {
        QTest::addColumn<Row>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("duplicate id") << patientRow("p1", "Other") << "UNIQUE constraint failed: patients.id";
        Row extra = patientRow("p2", "Sara");
        extra.append(QStringLiteral("age"), qint64(40));
        QTest::newRow("unknown column") << extra << "table patients has no column named age";
        // Leaves the name out altogether while filling the other required columns, so the missing
        // name is the one constraint that can fail.
        QTest::newRow("missing name") << Row{{"id", "p3"}, {"created_at", "x"}, {"updated_at", "x"}}
                                      << "NOT NULL constraint failed: patients.name";
        Row sneaky = patientRow("p4", "Huda");
        // The key contains a double quote, the character that ends a quoted SQL name. The expected
        // message repeats the whole key as one unknown column, so the quote has to be escaped when
        // the insert is built.
        sneaky.append(QStringLiteral("notes\") VALUES (1); DROP TABLE patients; --"), QStringLiteral("x"));
        QTest::newRow("key that tries to be SQL")
            << sneaky << "table patients has no column named notes\") VALUES (1); DROP TABLE patients; --";
    }
    void failuresCarrySqliteText() {
        QFETCH(Row, second);
        QFETCH(QString, message);
        ClinicFixture clinic;
        resultOf(clinic.database().patients().insertPatientRow(patientRow("p1", "Ali")));
        const QStringList before = clinic.dump(QStringLiteral("patients"));
        QCOMPARE(failureOf([&] { resultOf(clinic.database().patients().insertPatientRow(second)); }), message);
        // A rejected insert must leave the table as it was, with p1 still holding its first name.
        QCOMPARE(clinic.dump(QStringLiteral("patients")), before);
    }

    void awaitingResumesOnTheCallingThreadWithTheFailure() {
        ClinicFixture clinic;
        resultOf(clinic.database().patients().insertPatientRow(patientRow("p1", "Ali")));
        // The coroutine uses the lambda's captures after it resumes, so the lambda is a named
        // local that lives until resultOf has finished waiting. Called as a temporary, it could be
        // gone by then.
        auto controllerStep = [&]() -> QCoro::Task<QString> {
            try {
                co_await clinic.database().patients().insertPatientRow(patientRow("p1", "Again"));
            } catch (const AppError& error) {
                // Comparing threads after the wait checks that control came back to the caller and
                // did not stay on the database worker. A distinct text for each outcome lets one
                // comparison tell a wrong thread from a missing failure.
                co_return QThread::currentThread() == qApp->thread() ? error.message() : QStringLiteral("wrong thread");
            }
            co_return QStringLiteral("no failure");
        };
        QCOMPARE(resultOf(controllerStep()), QStringLiteral("UNIQUE constraint failed: patients.id"));
    }
};

// Creates a QCoreApplication without a display, which supplies qApp and the event loop that
// resuming a coroutine on the calling thread needs.
QTEST_GUILESS_MAIN(DatabaseTest)
#include "tst_database.moc"
