/*
 * Tests the statistics queries for what they count and for how SQLite serves them. Awkward texts
 * are written straight into the tables, without the record types, and the monthly report is
 * compared both with a LIKE pattern over the same rows and with counts made by hand. The yearly
 * report is then held to the monthly ones. The last test asks SQLite for the plan of each
 * statement the repository hands out and fails on steps that use no index or sort separately.
 */
#include "AsyncWait.h"
#include "ClinicFixture.h"
#include "data/Patient.h"
#include "data/RowStatements.h"
#include "data/StatisticsRepository.h"

#include <QtTest>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace {

// Stored texts the program never writes but a restore or an older program may
// bring: each must count in a month exactly when it starts with that month's
// "yyyy-MM", as LIKE 'yyyy-MM%' reads it.
const QStringList kStoredTexts = {
    "2025-03",          "2025-03-01",      "2025-03-31T23:59:59.999", "2025-03x",     "2025-0",
    "2025-02-31",       "2025-04",         "2025-04-01T00:00:00.000", "2025-09-30",   "2025-0:",
    "2025-0:15",        "2025-10-01",      "2025-12",                 "2025-12-31",   "2025-13",
    "2025-13-01",       "2025-1",          " 2025-03-01",             "2025-03٠١",    "٢٠٢٥-٠٣-٠١",
    "2026-01-01",      "",                        "0999-01-05",   "0999-01",      "999-01-05",
    "0001-01-01T00:00:00.000",
};

// Each text becomes one patient, one prescription and four appointments, one per status. A month
// with n matching texts therefore has n of each single count and 4n appointments.
void fill(DatabaseService& database) {
    resultOf(database.run([](SQLite::Database& db) {
        SQLite::Transaction transaction(db); // one write of the file, not hundreds
        int id = 0;
        for (const QString& text : kStoredTexts) {
            const QString key = QString::number(++id);
            RowStatements::insertRow(db, "patients", Row({"id", "name", "created_at", "updated_at"}, {key, "P", text, text}));
            RowStatements::insertRow(db, "prescriptions", Row({"id", "patient_id", "created_at"}, {key, "p", text}));
            for (const char* status : {"completed", "cancelled", "scheduled", "no_show"}) {
                // The status is added to the number to keep the four ids of one text apart, as in
                // "1completed" and "1cancelled".
                RowStatements::insertRow(db, "appointments",
                                         Row({"id", "patient_id", "date", "time", "status", "created_at"},
                                             {key + status, "p", text, "09:00", status, text}));
            }
        }
        // Without the commit the transaction would be rolled back when it goes out of scope, and
        // the tables would stay empty.
        transaction.commit();
    }));
}

// What the month's counts are by the prefix pattern.
MonthlyReport byPattern(DatabaseService& database, int year, int month) {
    return resultOf(database.run([year, month](SQLite::Database& db) {
        // Pads the year to four digits and the month to two, so year 999 and month 1 give
        // "0999-01%". The last percent sign is followed by no digit, so arg() leaves it as the
        // wildcard.
        const QVariantList pattern = {
            QStringLiteral("%1-%2%").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'))};
        // The one pattern is bound to each statement: created times for patients and
        // prescriptions, the date for appointments.
        const auto count = [&](const char* sql) { return RowStatements::count(db, QString::fromLatin1(sql), pattern); };
        return MonthlyReport{
            .year = year,
            .month = month,
            .newPatients = count("SELECT COUNT(*) as count FROM patients WHERE created_at LIKE ?"),
            .prescriptions = count("SELECT COUNT(*) as count FROM prescriptions WHERE created_at LIKE ?"),
            .totalAppointments = count("SELECT COUNT(*) as count FROM appointments WHERE date LIKE ?"),
            .completedAppointments =
                count("SELECT COUNT(*) as count FROM appointments WHERE date LIKE ? AND status = 'completed'"),
            .cancelledAppointments =
                count("SELECT COUNT(*) as count FROM appointments WHERE date LIKE ? AND status = 'cancelled'"),
            .noShowAppointments =
                count("SELECT COUNT(*) as count FROM appointments WHERE date LIKE ? AND status = 'no_show'"),
        };
    }));
}

// The query plan's steps, one line each.
QStringList planOf(DatabaseService& database, const QString& sql, const QVariantList& arguments) {
    return resultOf(database.run([sql, arguments](SQLite::Database& db) {
        // Prefixing the statement makes SQLite describe how it would run it, without running it.
        // The fourth column, index 3, holds the readable description.
        SQLite::Statement statement(db, ("EXPLAIN QUERY PLAN " + sql).toStdString());
        RowStatements::bindAll(statement, arguments);
        QStringList steps;
        while (statement.executeStep())
            steps.append(QString::fromUtf8(statement.getColumn(3).getText()));
        return steps;
    }));
}

} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT

private slots:
    // March has five texts: the bare month, two ordinary ones, "2025-03x" and the one that goes on
    // in Arabic-Indic digits. The one with a leading space does not start with the month and is
    // left out.
    void monthRangeCountsWhatThePrefixCounts_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<qint64>("expected");
        // The months' counts by hand, so a pattern that matched nothing could not pass.
        QTest::newRow("March") << 2025 << 3 << qint64(5);
        QTest::newRow("April") << 2025 << 4 << qint64(2);
        // The colon is the character after "9", so this bound lies just above all texts starting
        // with "2025-09". The stored "2025-0:" and "2025-0:15" are at or beyond it and must not
        // count.
        QTest::newRow("September: the bound is 2025-0:") << 2025 << 9 << qint64(1);
        QTest::newRow("October") << 2025 << 10 << qint64(1);
        // Month 12 + 1 gives a text that is no real month but sorts correctly; the stored
        // "2025-13" and "2025-13-01" stay outside.
        QTest::newRow("December: the bound is 2025-13") << 2025 << 12 << qint64(2);
        // Two texts start with "0999-01"; "999-01-05" lacks the zero and does not count.
        QTest::newRow("a year of three digits: 0999") << 999 << 1 << qint64(2);
        QTest::newRow("the year 0001") << 1 << 1 << qint64(1);
        QTest::newRow("a month without records") << 2024 << 7 << qint64(0);
    }
    void monthRangeCountsWhatThePrefixCounts() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(qint64, expected);
        ClinicFixture clinic;
        fill(clinic.database());
        const MonthlyReport report = resultOf(clinic.database().statistics().monthlyReport(year, month));
        // Compares the whole report with the pattern's counts; the checks after it would catch
        // both being wrong in the same way.
        QCOMPARE(report, byPattern(clinic.database(), year, month));
        QCOMPARE(report.newPatients, expected);
        QCOMPARE(report.completedAppointments, expected);
        QCOMPARE(report.noShowAppointments, expected);
        // Four statuses per text: March has 5 texts and so 20 appointments, 5 of them scheduled.
        QCOMPARE(report.totalAppointments, 4 * expected);
        QCOMPARE(report.scheduledAppointments(), expected);
    }

    // The year's twelve months read together are the twelve months' reports.
    void yearReportIsItsMonths_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<qint64>("newPatients"); // in the whole year, by hand
        // February 1, March 5, April 2, September 1, October 1 and December 2 make 12. "2025-13"
        // and "2025-0:" belong to no month, so the year must not count them either.
        QTest::newRow("2025: six months with records") << 2025 << qint64(12);
        QTest::newRow("a year of three digits: 0999") << 999 << qint64(2);
        QTest::newRow("only January: 2026") << 2026 << qint64(1);
        QTest::newRow("a year without records") << 2024 << qint64(0);
    }
    void yearReportIsItsMonths() {
        QFETCH(int, year);
        QFETCH(qint64, newPatients);
        ClinicFixture clinic;
        fill(clinic.database());
        const YearReport report = resultOf(clinic.database().statistics().yearReport(year));
        QCOMPARE(report.year, year);
        QCOMPARE(report.months.size(), 12);
        qint64 sum = 0;
        for (int month = 1; month <= 12; ++month) {
            // Month 1 is at index 0. Months without records must be there too, with zero counts.
            QCOMPARE(report.months.at(month - 1), resultOf(clinic.database().statistics().monthlyReport(year, month)));
            sum += report.months.at(month - 1).newPatients;
        }
        // Guards against a yearly and a monthly report that agree but are both empty.
        QCOMPARE(sum, newPatients);
    }

    void firstRecordYear_data() {
        QTest::addColumn<QStringList>("stored"); // dates of appointments, times of patients
        QTest::addColumn<int>("first"); // 0: none
        QTest::newRow("an empty clinic") << QStringList{} << 0;
        // The second text goes to the patients, so the answer comes from another table than the
        // first text's.
        QTest::newRow("the earliest of the tables") << QStringList{"2023-05-01", "2021-12-31T23:00:00.000"} << 2021;
        // The empty text and the one with a leading space sort before any digit, so taking the
        // plain minimum would stop at them; "abc" sorts after the digits.
        QTest::newRow("texts that name no year are passed over")
            << QStringList{"", " 2019-01-01", "abc", "2024-02-02"} << 2024;
        QTest::newRow("nothing but such texts") << QStringList{"", "x"} << 0;
    }
    void firstRecordYear() {
        QFETCH(QStringList, stored);
        QFETCH(int, first);
        ClinicFixture clinic;
        resultOf(clinic.database().run([stored](SQLite::Database& db) {
            for (qsizetype i = 0; i < stored.size(); ++i) {
                const QString key = QString::number(i);
                // Texts at even positions become appointment dates and those at odd positions
                // creation times of patients. The appointments' own creation time is fixed at
                // 2030, and the row that expects 0 shows that it is not considered.
                const bool appointment = i % 2 == 0;
                if (appointment)
                    RowStatements::insertRow(db, "appointments", Row({"id", "patient_id", "date", "time", "status", "created_at"},
                                                                     {key, "p", stored.at(i), "09:00", "completed", "2030-01-01"}));
                else
                    RowStatements::insertRow(db, "patients",
                                             Row({"id", "name", "created_at", "updated_at"}, {key, "P", stored.at(i), stored.at(i)}));
            }
        }));
        // Turns a missing year into 0, the value the data rows use for none.
        QCOMPARE(resultOf(clinic.database().statistics().firstRecordYear()).value_or(0), first);
    }

    // A created time with a zone counts in the month of the date written in it and
    // shows that date and time: the zone is not applied, on any machine.
    void zonedCreatedTimesCountWhereTheyShow_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTC at the end of a month") << "2025-03-31T23:30:00Z" << "2025-03-31T23:30:00.000";
        // In UTC this is 22:30 on 31 March, so applying the zone would move the patient into the
        // month before.
        QTest::newRow("east of UTC at the start of a month") << "2025-04-01T00:30:00+02:00" << "2025-04-01T00:30:00.000";
        // In UTC this is 03:00 on 1 April, the opposite shift, and the fraction of a second must
        // survive.
        QTest::newRow("west of UTC at the end of a month") << "2025-03-31T22:00:00.250-05:00" << "2025-03-31T22:00:00.250";
        QTest::newRow("offset without colon") << "2025-04-01T01:00:00+0300" << "2025-04-01T01:00:00.000";
        // Has neither seconds nor minutes in its offset; the time is still shown in full, down to
        // milliseconds.
        QTest::newRow("offset in hours") << "2025-04-01T00:00+14" << "2025-04-01T00:00:00.000";
        QTest::newRow("no zone") << "2025-03-31T23:59:59.999" << "2025-03-31T23:59:59.999";
    }
    void zonedCreatedTimesCountWhereTheyShow() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        ClinicFixture clinic;
        resultOf(clinic.database().run([stored](SQLite::Database& db) {
            // Inserted as raw text, so that the zone is still there when the patient is read back.
            RowStatements::insertRow(db, "patients", Row({"id", "name", "created_at", "updated_at"}, {"p", "P", stored, stored}));
        }));
        const std::optional<Patient> read = resultOf(clinic.database().patients().queryPatientById("p"));
        // Stops the test before the optional is dereferenced if the patient was not found.
        QVERIFY(read);
        const LocalTimestamp createdAt = read->createdAt();
        QCOMPARE(createdAt.toText(), shown);
        // Both months are asked, so the patient must count once in the month shown and not at all
        // in the other.
        for (const int month : {3, 4}) {
            const MonthlyReport report = resultOf(clinic.database().statistics().monthlyReport(2025, month));
            QCOMPARE(report.newPatients, qint64(createdAt.date().month() == month ? 1 : 0));
        }
    }

    // Printed so a reader sees how each statement is served. A whole-table count
    // has no bound to search by: it reads the narrowest index, never the table; the
    // newest patients walk the end of the creation index.
    void noStatementScansATable() {
        ClinicFixture clinic;
        // The statements come from the repository itself, so a change to its SQL or arguments is
        // checked here without copying it.
        QList<StatisticsRepository::Count> statements =
            StatisticsRepository::dashboardStatements("2025-03-15", "2025-03-01")
            + StatisticsRepository::monthlyReportStatements(2025, 3);
        statements.append({StatisticsRepository::recentPatientsStatement(), {qint64(5)}});
        for (const QString& first : StatisticsRepository::firstRecordStatements())
            statements.append({first, {}});
        for (const StatisticsRepository::Count& statement : std::as_const(statements)) {
            const QStringList plan = planOf(clinic.database(), statement.sql, statement.arguments);
            qInfo().noquote() << statement.sql << "\n    " << plan.join(QStringLiteral("\n     "));
            // An empty plan would pass the loop below without a single check.
            QVERIFY(!plan.isEmpty());
            for (const QString& step : plan) {
                // "SCAN table" alone reads every row; an index walk says which index.
                QVERIFY2(step.contains(u" USING "),
                         qPrintable(statement.sql + QStringLiteral(": ") + step));
                // A temporary B-tree means SQLite collects and sorts rows itself because no index
                // delivers them in the needed order.
                QVERIFY2(!step.contains(u"TEMP B-TREE"), qPrintable(statement.sql + QStringLiteral(": ") + step));
            }
        }
    }
};

QTEST_GUILESS_MAIN(StatisticsTest)
#include "tst_statistics.moc"
