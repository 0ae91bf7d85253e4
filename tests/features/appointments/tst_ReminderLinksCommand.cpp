/*
 * Runs the program with --reminder-links and a day, and checks the exit code, the lines on
 * standard output and the words on standard error. A case first fills a scratch documents folder
 * through DatabaseService or leaves it empty, then passes the folder to the program by environment
 * variables. The exit codes are kept apart: 0 when the day was answered in full, 1 when records
 * could not be read, 2 for wrong arguments.
 */
#include "app/ProgramRun.h"
#include "data/AsyncWait.h"
#include "data/Appointment.h"
#include "data/DatabaseService.h"
#include "data/Patient.h"
#include "data/RowStatements.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One valid timestamp shared by the rows; their creation time plays no part in the results.
const LocalTimestamp kCreated = *LocalTimestamp::parse(u"2025-03-01T09:00:00.000");

// No phone at all is std::nullopt, which the program reports differently from a phone that holds
// unusable text.
Row patient(const QString& id, std::optional<QString> phone) {
    return Patient({.id = id, .name = "Ali", .phone = std::move(phone), .createdAt = kCreated, .updatedAt = kCreated}).toRow();
}

// Sets no patient name and doesn't check that the patient exists, which lets a case book for an id
// that isn't registered.
Row appointment(const QString& id, const QString& patientId, const QString& date, const QString& time) {
    return Appointment({.id = id, .patientId = patientId, .date = date, .time = time, .createdAt = kCreated}).toRow();
}

} // namespace

class ReminderLinksCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A clinic of its own for each case.
        m_scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(m_scratch->isValid());
        // Both variables point into the scratch folder, so a run neither reads nor changes the
        // user's own records and settings.
        m_environment = {{"TESSALORAN_DOCUMENTS_DIR", m_scratch->filePath("Documents")},
                         {"TESSALORAN_SETTINGS_FILE", m_scratch->filePath("settings.ini")}};
    }

    // Every appointment of the day in time order, with its link or why there is none.
    void oneLineAnAppointmentOfTheDay() {
        {
            // The inner block matters: QSettings writes its values out at the latest when it is
            // destroyed, so the file is complete before the program starts. The locale is set
            // because the expected reminder text is English.
            QSettings settings(m_environment.value("TESSALORAN_SETTINGS_FILE"), QSettings::IniFormat);
            settings.setValue("locale", "en");
        }
        DatabaseService database(DocumentsFolder::at(m_environment.value("TESSALORAN_DOCUMENTS_DIR")));
        // Arabic-Indic digits with spaces, equal to 0100 123 4567. The link must carry
        // 201001234567: ASCII digits, no spaces, and the leading 0 replaced by 20.
        resultOf(database.patients().insertPatientRow(patient("with-phone", QStringLiteral("٠١٠٠ ١٢٣ ٤٥٦٧"))));
        resultOf(database.patients().insertPatientRow(patient("without-phone", std::nullopt)));
        resultOf(database.patients().insertPatientRow(patient("short-phone", QStringLiteral("12"))));
        // Letters make the whole number invalid; the digits in front of them aren't used on their
        // own.
        resultOf(database.patients().insertPatientRow(patient("lettered-phone", QStringLiteral("0100 FLOWERS"))));
        auto& appointments = database.appointments();
        // Stored out of time order, so the sequence early, noon, orphan, lettered, late has to
        // come from sorting by time. The appointment on 2025-03-11 must not appear.
        resultOf(appointments.insertAppointmentRow(appointment("late", "with-phone", "2025-03-10", "16:00")));
        resultOf(appointments.insertAppointmentRow(appointment("early", "without-phone", "2025-03-10", "08:00")));
        resultOf(appointments.insertAppointmentRow(appointment("noon", "short-phone", "2025-03-10", "12:00")));
        // No patient "gone" is ever inserted, which gives the "no patient" line.
        resultOf(appointments.insertAppointmentRow(appointment("orphan", "gone", "2025-03-10", "13:00")));
        resultOf(appointments.insertAppointmentRow(appointment("lettered", "lettered-phone", "2025-03-10", "14:00")));
        resultOf(appointments.insertAppointmentRow(appointment("other-day", "with-phone", "2025-03-11", "09:00")));

        const ProgramRun run = ProgramRun::of({"--reminder-links", "2025-03-10"}, m_environment);
        // A missing or unusable phone is an ordinary answer, not an error, so the exit code stays
        // 0 with only one link among five lines.
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.output.split('\n');
        QCOMPARE(lines.size(), 6); // five lines and the end of the last
        QCOMPARE(lines.at(0), QByteArray("early\tno phone"));
        QCOMPARE(lines.at(1), QByteArray("noon\tnumber not valid for WhatsApp"));
        QCOMPARE(lines.at(2), QByteArray("orphan\tno patient"));
        QCOMPARE(lines.at(3), QByteArray("lettered\tnumber not valid for WhatsApp"));
        // Only the start is compared, up to the heading; %20 and %0A are the space and the line
        // break as encoded in a link.
        QVERIFY2(lines.at(4).startsWith("late\thttps://wa.me/201001234567?text=Tessaloran%20System%0A*Appointment%20Reminder*"),
                 lines.at(4).constData());
        QVERIFY(lines.at(5).isEmpty());
    }

    // An appointment or patient row that cannot be read is named on standard error;
    // the others keep their lines, and the exit code tells that lines are missing.
    void anUnreadableRecordCostsOnlyItsLine() {
        DatabaseService database(DocumentsFolder::at(m_environment.value("TESSALORAN_DOCUMENTS_DIR")));
        resultOf(database.patients().insertPatientRow(patient("good", QStringLiteral("0100 123 4567"))));
        resultOf(database.appointments().insertAppointmentRow(appointment("a-good", "good", "2025-03-10", "09:00")));
        // Booked for the patient "bad", whose damaged row is written below; the appointment itself
        // is readable.
        resultOf(database.appointments().insertAppointmentRow(appointment("a-bad-patient", "bad", "2025-03-10", "10:00")));
        // These rows are written as plain columns, because the helpers above build them from a
        // parsed timestamp and could not hold "garbage".
        resultOf(database.run([](SQLite::Database& db) {
            RowStatements::insertRow(db, "patients",
                                     Row({"id", "name", "created_at", "updated_at"}, {"bad", "Ali", "garbage", "garbage"}));
            RowStatements::insertRow(db, "appointments",
                                     Row({"id", "patient_id", "date", "time", "created_at"},
                                         {"a-bad", "good", "2025-03-10", "11:00", "garbage"}));
        }));

        const ProgramRun run = ProgramRun::of({"--reminder-links", "2025-03-10"}, m_environment);
        QCOMPARE(run.exitCode, 1);
        const QList<QByteArray> lines = run.output.split('\n');
        // One line and the empty piece after its line break: neither damaged record leaves a
        // partial line on standard output.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith("a-good\thttps://wa.me/201001234567?text="), lines.at(0).constData());
        // The message names both the appointment and its patient, since the fault lies in the
        // patient's row while the line lost is the appointment's.
        QVERIFY2(run.errors.contains("Appointment \"a-bad-patient\" has no line: its patient \"bad\" could not be read: "
                                     "Patient field \"created_at\" must be a date and time"),
                 qPrintable(run.errors));
        QVERIFY2(run.errors.contains("Appointment \"a-bad\" could not be read: Appointment field \"created_at\" must be "
                                     "a date and time"),
                 qPrintable(run.errors));
    }

    // Nothing has been stored in the scratch folder at all, and that too counts as a day without
    // appointments and not as a failure.
    void aDayWithoutAppointmentsPrintsNothing() {
        const ProgramRun run = ProgramRun::of({"--reminder-links", "2025-03-10"}, m_environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, QByteArray());
    }

    // The day must match the pattern in full and exist in the calendar: 2025-03-1 lacks a digit,
    // and February has no 30th. The messages are fragments to be found within standard error.
    void badUsageExitsTwoSayingWhy_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("one-digit day") << QStringList{"--reminder-links", "2025-03-1"} << "needs a day as yyyy-MM-dd";
        QTest::newRow("no such day") << QStringList{"--reminder-links", "2025-02-30"} << "needs a day as yyyy-MM-dd";
        QTest::newRow("not a day") << QStringList{"--reminder-links", "tomorrow"} << "\"tomorrow\" is not one";
        QTest::newRow("missing day") << QStringList{"--reminder-links"} << "Missing value";
        QTest::newRow("extra argument") << QStringList{"--reminder-links", "2025-03-10", "more"} << "Unexpected argument \"more\"";
    }

    void badUsageExitsTwoSayingWhy() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ProgramRun run = ProgramRun::of(arguments, m_environment);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        // Standard output stays empty on wrong usage, so a script reading the lines doesn't
        // mistake an explanation for a reminder.
        QCOMPARE(run.output, QByteArray());
    }

    void unreadableRecordsExitOne() {
        QDir().mkpath(m_scratch->filePath("Documents/Tessaloran"));
        QFile damaged(m_scratch->filePath("Documents/Tessaloran/tessaloran.db"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // A file of 4096 letters x lacks the header SQLite looks for, so it exists at the expected
        // path but isn't a database.
        damaged.write(QByteArray(4096, 'x'));
        // Closing writes the buffered bytes to disk before the program opens the file.
        damaged.close();
        const ProgramRun run = ProgramRun::of({"--reminder-links", "2025-03-10"}, m_environment);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("could not be opened"), qPrintable(run.errors));
    }

private:
    // Replaced in init(), which deletes the folder of the case before together with its records.
    std::unique_ptr<QTemporaryDir> m_scratch;
    QMap<QString, QString> m_environment;
};

QTEST_GUILESS_MAIN(ReminderLinksCommandTest)
#include "tst_ReminderLinksCommand.moc"
