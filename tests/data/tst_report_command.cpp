/*
 * Runs the built program as a child process with report arguments and judges it by exit code,
 * standard output and standard error. Each test has its own temporary directory, whose documents
 * path reaches the child through an environment variable, so the tests share no clinic. Where a
 * report is expected, the clinic is filled first in this process, and then the child reads the
 * same folder. The tests expect exit code 0 for a report, 1 for a clinic that cannot be opened and
 * 2 for bad usage, the last two with nothing on standard output.
 */
#include "AsyncWait.h"
#include "ReportSample.h"
#include "data/DatabaseService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The exit code starts at -1, a value no test expects, so a run that never gave a result fails the
// exit code check.
struct Outcome {
    int exitCode = -1;
    QByteArray output;
    QString errors;
};

// Runs the program to its end and collects what it left. The child gets a copy of this process's
// environment with the documents folder replaced; the settings variable is set just when a file is
// given, otherwise it stays as inherited.
Outcome runProgram(const QString& documents, const QStringList& arguments, const QString& settingsFile = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALORAN_DOCUMENTS_DIR"), documents);
    if (!settingsFile.isEmpty())
        environment.insert(QStringLiteral("TESSALORAN_SETTINGS_FILE"), settingsFile);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // a report needs no display at all
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSALORAN_EXECUTABLE), arguments);
    // This is false both when the program could not be started and when it is still running after
    // 60 seconds; either way the caller gets the default Outcome.
    if (!process.waitForFinished(60000))
        return {};
    // The exit code means something only after a normal exit, so a crash is reported as -1 too.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The report sample in the clinic of `documents`.
void fillClinic(const QString& documents) {
    // A local object, so the service is destroyed before the caller starts the child on the same
    // folder.
    DatabaseService database(DocumentsFolder::at(documents));
    addReportSample(database);
}

} // namespace

class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheMonthAsOneJsonObject() {
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        fillClinic(documents);
        const Outcome outcome = runProgram(documents, {QStringLiteral("--report"), QStringLiteral("2025-03")});
        // Standard error is compared first, so a failing run shows the program's own message
        // rather than a bare exit code.
        QCOMPARE(outcome.errors, QString());
        QCOMPARE(outcome.exitCode, 0);
        // Compared byte for byte: parsing would lose the order of the members, the final line end
        // and the ".0" of the rate. Of 5 appointments 2 are completed, 2 / 5 = 40.0 %; the one
        // that is neither completed, cancelled nor a no-show appears just in the total.
        QCOMPARE(outcome.output, QByteArray(R"({
  "year": 2025,
  "month": 3,
  "new_patients": 1,
  "prescriptions": 1,
  "total_appointments": 5,
  "completed_appointments": 2,
  "cancelled_appointments": 1,
  "no_show_appointments": 1,
  "completion_rate": 40.0
}
)"));
    }

    void completionRate_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("rate");
        // 2 / 3 is 66.666..., which must be rounded to one decimal, not cut to 66.6.
        QTest::newRow("two of three") << "2025-04" << qint64(3) << "66.7";
        QTest::newRow("no appointments: no division by zero") << "2025-05" << qint64(0) << "0.0";
        QTest::newRow("the form --report=") << "2025-03" << qint64(5) << "40.0";
    }
    void completionRate() {
        QFETCH(QString, month);
        QFETCH(qint64, total);
        QFETCH(QString, rate);
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        fillClinic(documents);
        // The month is joined to the option with "=", in contrast to the two separate arguments of
        // the other tests.
        const Outcome outcome = runProgram(documents, {QStringLiteral("--report=") + month});
        QCOMPARE(outcome.exitCode, 0);
        const QJsonObject report = QJsonDocument::fromJson(outcome.output).object();
        QCOMPARE(report.value(u"total_appointments").toInteger(), total);
        // The rate is looked up in the raw text because a parsed 40.0 equals 40. The line end
        // right after it rules out further digits, so "66.7" does not accept 66.67.
        QVERIFY2(outcome.output.contains("\"completion_rate\": " + rate.toLatin1() + "\n"), outcome.output.constData());
    }

    void malformedMonthsAreBadUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Ends at the colon because the messages are compared as prefixes; what the program adds
        // after it is left open.
        const QString needs =
            QStringLiteral("--report needs a month as yyyy-MM or a year as yyyy, for example 2025-03 or 2025:");
        QTest::newRow("month without its zero") << QStringList{"--report", "2025-3"} << needs;
        QTest::newRow("month 13") << QStringList{"--report", "2025-13"} << needs;
        QTest::newRow("month 00") << QStringList{"--report", "2025-00"} << needs;
        QTest::newRow("day given too") << QStringList{"--report", "2025-03-01"} << needs;
        QTest::newRow("month first") << QStringList{"--report", "03-2025"} << needs;
        // These are decimal digits to Unicode, so a check that accepts digits of any script would
        // let this month through.
        QTest::newRow("Arabic-Indic digits") << QStringList{"--report", "٢٠٢٥-٠٣"} << needs;
        QTest::newRow("year 0000") << QStringList{"--report", "0000-03"} << needs;
        QTest::newRow("a year of two digits") << QStringList{"--report", "25"} << needs;
        // With no value at all the message differs from the one for a malformed value.
        QTest::newRow("no month") << QStringList{"--report"} << "Missing value after --report (yyyy-MM|yyyy); see --help.";
        QTest::newRow("an unknown format") << QStringList{"--report", "2025", "--format", "xlsx"}
                                           << "--format needs json or csv: \"xlsx\" is not one; see --help.";
        QTest::newRow("a format without a report") << QStringList{"--format", "csv"}
                                                   << "--format goes with --report; see --help.";
        QTest::newRow("an extra argument") << QStringList{"--report", "2025-03", "out.json"}
                                           << "Unexpected argument \"out.json\"; see --help.";
    }
    void malformedMonthsAreBadUsage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        // The clinic is deliberately not filled: the folder does not exist before the run, so its
        // absence afterwards shows that the arguments were refused before any storage was opened.
        const Outcome outcome = runProgram(documents, arguments);
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.errors.startsWith(message), qPrintable(outcome.errors));
        QCOMPARE(outcome.output, QByteArray());
        // Bad usage touches nothing, not even the clinic folder.
        QVERIFY(!QFileInfo::exists(documents));
    }

    // A whole year: the twelve months' objects, each as --report yyyy-MM prints it.
    void printsTheYearMonthByMonth() {
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        fillClinic(documents);
        // JSON is asked for by name here and left out in the March run below, so the comparison
        // also holds the default format to JSON.
        const Outcome year = runProgram(documents, {QStringLiteral("--report"), QStringLiteral("2025"),
                                                    QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(year.errors, QString());
        QCOMPARE(year.exitCode, 0);
        const QJsonObject report = QJsonDocument::fromJson(year.output).object();
        QCOMPARE(report.value(u"year").toInt(), 2025);
        const QJsonArray months = report.value(u"months").toArray();
        // Checked before the months are picked by index, since at() needs the index to exist.
        QCOMPARE(months.size(), 12);
        const Outcome march = runProgram(documents, {QStringLiteral("--report"), QStringLiteral("2025-03")});
        // Months are in calendar order from index 0, so March is at 2 and April, with its 3
        // appointments, at 3.
        QCOMPARE(months.at(2).toObject(), QJsonDocument::fromJson(march.output).object());
        QCOMPARE(months.at(3).toObject().value(u"total_appointments").toInt(), 3);
    }

    // Read back as a spreadsheet program would: the byte-order mark, then rows of
    // comma-separated fields, the names in the language of the settings.
    void writesCsvInTheLanguageOfTheSettings_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("rows"); // the months' first fields
        QTest::addColumn<QString>("march");    // the row of March 2025, when there is one
        // After the month come 1 new patient, 1 prescription and 5 appointments, split into 2
        // completed, 1 cancelled, 1 no-show and 1 scheduled. The rates are 2 / 5 = 40.0 and 1 / 5
        // = 20.0.
        QTest::newRow("a month in Arabic")
            << "ar" << "2025-03"
            << "الشهر,مرضى جدد,الوصفات الطبية,إجمالي المواعيد,مكتملة,ملغاة,لم يحضر,مجدولة,نسبة الاكتمال %,نسبة عدم الحضور %"
            << QStringList{"مارس 2025"} << "مارس 2025,1,1,5,2,1,1,1,40.0,20.0";
        QTest::newRow("a year in English")
            << "en" << "2025"
            << "Month,New patients,Prescriptions,Appointments,Completed,Cancelled,No-show,Scheduled,Completion rate %,"
               "No-show rate %"
            << QStringList{"January 2025", "February 2025", "March 2025", "April 2025", "May 2025", "June 2025",
                           "July 2025", "August 2025", "September 2025", "October 2025", "November 2025",
                           "December 2025"}
            << "March 2025,1,1,5,2,1,1,1,40.0,20.0";
    }
    void writesCsvInTheLanguageOfTheSettings() {
        QFETCH(QString, locale);
        QFETCH(QString, period);
        QFETCH(QString, header);
        QFETCH(QStringList, rows);
        QFETCH(QString, march);
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        fillClinic(documents);
        // Arabic is the language of a new installation, which has no settings file yet.
        QSettings settings(scratch.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        if (locale != u"ar")
            settings.setValue(QStringLiteral("locale"), locale);
        // QSettings writes lazily; without this the child could start before the language is in
        // the file.
        settings.sync();
        const Outcome outcome =
            runProgram(documents, {QStringLiteral("--report"), period, QStringLiteral("--format"), QStringLiteral("csv")},
                       settings.fileName());
        QCOMPARE(outcome.errors, QString());
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.output.startsWith("\xEF\xBB\xBF"));
        // Skips the three bytes of the mark. A month gives three pieces: header, row and the empty
        // text after the last CRLF; a year gives 14.
        const QStringList lines = QString::fromUtf8(outcome.output.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), rows.size() + 2); // the header, the months, nothing after the last line end
        QCOMPARE(lines.first(), header);
        QCOMPARE(lines.last(), QString());
        QStringList firsts;
        // Starts at 1 to pass over the header; the size check above keeps the index in range.
        for (qsizetype i = 1; i <= rows.size(); ++i)
            firsts.append(lines.at(i).section(u',', 0, 0));
        QCOMPARE(firsts, rows);
        QVERIFY(lines.contains(march));
    }

    void unreadableClinicFails() {
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        QDir().mkpath(documents + QStringLiteral("/Tessaloran"));
        QFile file(documents + QStringLiteral("/Tessaloran/tessaloran.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One block of text that lacks the header of an SQLite file, placed where the program
        // looks for its database.
        file.write(QByteArray(4096, 'x'));
        // Closing flushes the bytes to disk before the child opens the file.
        file.close();
        const Outcome outcome = runProgram(documents, {QStringLiteral("--report"), QStringLiteral("2025-03")});
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY2(outcome.errors.contains(u"could not be opened"), qPrintable(outcome.errors));
        QCOMPARE(outcome.output, QByteArray());
    }
};

QTEST_GUILESS_MAIN(ReportCommandTest)
#include "tst_report_command.moc"
