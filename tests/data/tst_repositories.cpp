/*
 * Checks the patient, appointment, prescription and statistics repositories against a real
 * database. Each test makes its own ClinicFixture, inserts rows built by the small helpers below,
 * then compares what the queries return. Most comparisons go through the ids in the order
 * returned, so they check order as well as membership. Where an update must leave the rest alone,
 * the table's dump is compared as text. The one state the tests share is the clock, which is put
 * back after each of them.
 */
#include "AsyncWait.h"
#include "ClinicFixture.h"
#include "data/Appointment.h"
#include "data/Clock.h"
#include "data/Patient.h"
#include "data/PatientSearch.h"
#include "data/Prescription.h"
#include "data/TableInserter.h"

#include <SQLiteCpp/Transaction.h>

#include <QtTest>

namespace {

// Dereferences the parse result without a check, so the text must be a valid time. A date alone is
// accepted too, as the default of appointment() shows.
LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

// Builds the row through Patient, so the columns are those the record type itself writes. Created
// and updated times are the same, as for a patient never edited.
Row patient(const QString& id, const QString& name, const QString& phone, const QString& created) {
    return Patient({.id = id, .name = name, .phone = phone, .createdAt = at(created), .updatedAt = at(created)}).toRow();
}

// The defaults suit tests that look at date and time alone; tests that count by status or by
// booking time pass their own.
Row appointment(const QString& id, const QString& patientId, const QString& date, const QString& time,
                const QString& status = QStringLiteral("scheduled"), const QString& created = QStringLiteral("2025-01-01")) {
    return Appointment({.id = id, .patientId = patientId, .date = date, .time = time, .status = status,
                        .createdAt = at(created)})
        .toRow();
}

// Always holds one medication, which lets a test tell a list that was read from one that came back
// empty.
Row prescription(const QString& id, const QString& patientId, const QString& created) {
    return Prescription({.id = id, .patientId = patientId,
                         .medications = {Medication({.name = QStringLiteral("Paracetamol")})}, .createdAt = at(created)})
        .toRow();
}

// Keeps the order of the records, so comparing the result with a list of ids also checks the
// sorting.
template <typename Record>
QStringList idsOf(const Records<Record>& records) {
    QStringList ids;
    for (const Record& record : records.list)
        ids.append(record.id());
    return ids;
}

} // namespace

class RepositoriesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even when a check failed and
    // returned early, so a fixed clock cannot leak into the next test.
    void cleanup() { Clock::useSystemTime(); }

    // The expected ids are in the order the query must give, newest patient first, and refer to
    // the twelve patients inserted in patientSearch().
    void patientSearch_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("ids");
        // p12 has the latest creation time and p1 the earliest, so the list simply counts down.
        QTest::newRow("no search: everyone, newest first") << ""
            << QStringList{"p12", "p11", "p10", "p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2", "p1"};
        QTest::newRow("three letters in names and phones, any ASCII case")
            << "ali" << QStringList{"p5", "p2", "p1"};
        QTest::newRow("Arabic letters") << "علي" << QStringList{"p4"};
        // A space is searched for like a letter: these seven have one in the name, while p3, p5,
        // p10, p11 and p12 have none in name or phone.
        QTest::newRow("one space") << " " << QStringList{"p9", "p8", "p7", "p6", "p4", "p2", "p1"};
        // Differs from "ali" without spaces in that p5, which has the letters just in its phone,
        // drops out. p2 stays although "ali" is inside "Khalid", so the spaces do not demand a
        // whole word.
        QTest::newRow("spaces around a word") << " ali " << QStringList{"p2", "p1"};
        // As a LIKE pattern this would match "Sara", p3.
        QTest::newRow("underscore is a letter, not a wildcard") << "Sa_a" << QStringList{};
        QTest::newRow("Latin upper case") << "ALI" << QStringList{"p5", "p2", "p1"};
        QTest::newRow("alef without hamza finds hamza above") << "احمد" << QStringList{"p7"};
        QTest::newRow("alef without hamza finds hamza below") << "ابراهيم" << QStringList{"p7"};
        QTest::newRow("hamza typed, plain alef stored") << "أيمن" << QStringList{"p12"};
        // Two letters differ from the stored name at once, the first and the last, so the foldings
        // must combine.
        QTest::newRow("alef madda and ta marbuta") << "امنه" << QStringList{"p11"};
        QTest::newRow("ha finds ta marbuta") << "فاطمه" << QStringList{"p8"};
        QTest::newRow("ya finds alef maqsura") << "مصطفي" << QStringList{"p10"};
        // p9 is stored with vowel marks between its letters, so a plain substring test would not
        // find the bare word.
        QTest::newRow("diacritics stored, none typed") << "محمد" << QStringList{"p9"};
        QTest::newRow("tatweel typed") << "محـــمد" << QStringList{"p9"};
        QTest::newRow("two words in another order") << "الخطيب محمد" << QStringList{"p9"};
        // p9 has the first word and p4 the second, but no patient has both.
        QTest::newRow("every word must be there") << "محمد حسن" << QStringList{};
        // Spaces, brackets and dashes are ignored between digits: the phone reads 01012345678,
        // which contains 1012345.
        QTest::newRow("phone with a dash for one with spaces and brackets") << "101-2345" << QStringList{"p7"};
        QTest::newRow("Arabic-Indic digits typed") << "٠١٠١٢٣٤" << QStringList{"p7"};
        // The phone of p8 is stored in Arabic-Indic digits and reads 0123456789. Together with the
        // row before it, this shows that digits are folded on both sides.
        QTest::newRow("Latin digits for Arabic-Indic stored") << "3456789" << QStringList{"p8"};
        QTest::newRow("no match") << "زينب" << QStringList{};
    }
    // Each search is checked three ways against the same ids: the full list, the count and a
    // window. The three must agree, because a list shown in stretches relies on the count for its
    // length.
    void patientSearch() {
        QFETCH(QString, search);
        QFETCH(QStringList, ids);
        ClinicFixture clinic;
        auto& patients = clinic.database().patients();
        resultOf(patients.insertPatientRow(patient("p1", "Ali Hassan", "0100", "2025-01-01T08:00:00.000")));
        resultOf(patients.insertPatientRow(patient("p2", "Mona Khalid", "0101", "2025-01-02T08:00:00.000")));
        resultOf(patients.insertPatientRow(patient("p3", "Sara", "0102", "2025-01-03T08:00:00.000")));
        resultOf(patients.insertPatientRow(patient("p4", "علي حسن", "0103", "2025-01-04T08:00:00.000")));
        // The name does not contain "ali" but the phone does, in capitals, so this patient shows
        // that phones are searched and that case is ignored there.
        resultOf(patients.insertPatientRow(patient("p5", "Omar", "ext-ALI-7", "2025-01-05T08:00:00.000")));
        // Same day and second as p5, with a slightly later fraction and a later insert; it must
        // come before p5.
        resultOf(patients.insertPatientRow(patient("p6", "Huda Omar", "0105", "2025-01-05T08:00:00.000123")));
        resultOf(patients.insertPatientRow(patient("p7", "أحمد إبراهيم", "010 1234 (5678)", "2025-01-07T08:00:00.000")));
        resultOf(patients.insertPatientRow(patient("p8", "فاطمة الزهراء", "٠١٢٣٤٥٦٧٨٩", "2025-01-08T08:00:00.000")));
        resultOf(patients.insertPatientRow(
            patient("p9", "مُحَمَّد عبد الله الخطيب", "", "2025-01-09T08:00:00.000")));
        resultOf(patients.insertPatientRow(patient("p10", "مصطفى", "0110", "2025-01-10T08:00:00.000")));
        resultOf(patients.insertPatientRow(patient("p11", "آمنة", "0111", "2025-01-11T08:00:00.000")));
        resultOf(patients.insertPatientRow(patient("p12", "ايمن", "0112", "2025-01-12T08:00:00.000")));
        QCOMPARE(idsOf(resultOf(patients.queryPatients(search))), ids);
        QCOMPARE(resultOf(patients.countPatients(search)), ids.size());
        // Skips one match and takes up to two. For "ali" that leaves p2 and p1; for a search with
        // one match or none it leaves an empty list.
        QCOMPARE(idsOf(resultOf(patients.queryPatients(search, ListWindow{1, 2}))), ids.mid(1, 2));
    }

    // Searches of every kind over a register large enough that common words are read
    // newest first and rare ones from the index, with patients added by another
    // program in between: each stretch and count is what testing every patient finds.
    // In a register written in creation order the index's own order serves; in one
    // where creation times go back (a restored file in another order) it cannot.
    void searchStretchesAndCounts_data() {
        // The value at which the milliseconds start again from zero. At 1000 the 2700 patients
        // never reach it, as the highest is 2699 / 3 = 899. At 400 the times jump back at patient
        // 1200, since 1200 / 3 = 400 becomes 0.
        QTest::addColumn<int>("timesRepeatAfter"); // milliseconds
        QTest::newRow("in creation order") << 1000;
        QTest::newRow("creation times go back") << 400;
    }
    void searchStretchesAndCounts() {
        QFETCH(int, timesRepeatAfter);
        ClinicFixture clinic;
        DatabaseService& database = clinic.database();
        const QStringList names = {"Ali Hassan", "Natalia Saleh", "محمد علي", "أحمد إبراهيم", "Sara Khoury", "Omar"};
        // Takes the connection as an argument so that the same rows can be written through the
        // service and through a second connection. A count of 0 writes nothing.
        const auto addPatients = [&names, timesRepeatAfter](SQLite::Database& db, int first, int count) {
            // One transaction for the batch; it is rolled back if an insert throws before the
            // commit.
            SQLite::Transaction transaction(db);
            TableInserter inserter(db, QStringLiteral("patients"));
            for (int i = first; i < first + count; ++i) {
                // Every 997th is the only "Zainab"; times repeat, so ties are settled too.
                const QString name = i % 997 == 5 ? QStringLiteral("Zainab Fahmy") : names.at(i % names.size());
                // Patient 12 gets the phone "079 000012", so "0012" finds it as well as 120 to 129
                // and 1200 to 1299. Integer division gives three neighbours the same millisecond:
                // p2697, p2698 and p2699 all get .899, the newest time when times do not repeat.
                inserter.insert(patient(QStringLiteral("p%1").arg(i), name, QStringLiteral("079 %1").arg(i, 6, 10, QChar(u'0')),
                                        QStringLiteral("2025-01-01T08:00:00.%1").arg(i / 3 % timesRepeatAfter, 3, 10, QChar(u'0'))));
            }
            transaction.commit();
        };
        resultOf(database.write(DatabaseService::Table::Patients,
                                [&addPatients](SQLite::Database& db) { addPatients(db, 0, 2400); }));
        // Opened on the same file but outside the service, which is how another program would
        // write to it.
        SQLite::Database other(clinic.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        PatientRepository::prepareConnection(other.getHandle());

        // Mixes common and rare words, single letters, several words, digits and a text that
        // matches nobody. "zainab" has three matches among the first 2400 patients: 5, 1002 and
        // 1999.
        const QStringList searches = {"", "ali", "علي", "محمد", "zainab", "احمد", "a", "ali h", "079", "079 0012", "0012", "zz"};
        // The first round tests the 2400 patients as written by the service. The second adds 300
        // through the other connection and repeats the searches, so a result kept from the first
        // round would show as a wrong count or list.
        for (const int added : {0, 300}) {
            addPatients(other, 2400, added);
            // Read afresh in each round. Its order becomes the order of the expected lists, so
            // this test compares searches with the full list; the order of the list itself is
            // checked at the end.
            const QList<Patient> everyone = resultOf(database.patients().queryPatients()).list;
            QCOMPARE(everyone.size(), 2400 + added);
            for (const QString& search : searches) {
                QStringList expected;
                // The reference result: the matching rule applied in memory to one patient after
                // another, without an index. An empty search skips the rule and takes everybody.
                const PatientSearch matching(search);
                for (const Patient& patient : everyone) {
                    if (search.isEmpty() || matching.matches(patient.name(), patient.phone().value_or(QString())))
                        expected.append(patient.id());
                }
                QCOMPARE(resultOf(database.patients().countPatients(search)), expected.size());
                // The first two windows are neighbours, and the third starts ten before the end
                // and asks for more than is left. With fewer than ten matches its offset is
                // negative, as 3 - 10 = -7 for "zainab", and must read like 0.
                for (const ListWindow window : {ListWindow{0, 50}, ListWindow{50, 50}, ListWindow{expected.size() - 10, 50}})
                    QCOMPARE(idsOf(resultOf(database.patients().queryPatients(search, window))),
                             expected.mid(std::max<qsizetype>(window.offset, 0), window.limit));
                QCOMPARE(idsOf(resultOf(database.patients().queryPatients(search))), expected);
            }
        }
        // Newest first, ties settled by the later insert.
        if (timesRepeatAfter == 1000)
            QCOMPARE(idsOf(resultOf(database.patients().queryPatients({}, ListWindow{0, 3}))),
                     QStringList({"p2699", "p2698", "p2697"}));
    }

    void patientByIdUpdateAndDelete() {
        ClinicFixture clinic;
        DatabaseService& database = clinic.database();
        const Row ali = patient("p1", "Ali", "0100", "2025-01-01T08:00:00.000");
        resultOf(database.patients().insertPatientRow(ali));
        resultOf(database.patients().insertPatientRow(patient("p2", "Sara", "0101", "2025-01-02T08:00:00.000")));
        // Compared as a whole record, so a column lost or changed on the way through the table
        // would fail here.
        QCOMPARE(resultOf(database.patients().queryPatientById("p1")), std::optional<Patient>(Patient::fromRow(ali)));
        QCOMPARE(resultOf(database.patients().queryPatientById("nobody")), std::nullopt);

        // Changes the name and the updated time; the other fields keep the values of the original.
        const Patient edited = Patient::fromRow(ali).copyWith({.name = QStringLiteral("Ali Hassan"),
                                                               .updatedAt = at("2025-02-01T10:00:00.000")});
        QCOMPARE(resultOf(database.patients().updatePatientRow("p1", edited.toRow())), 1);
        QCOMPARE(resultOf(database.patients().queryPatientById("p1")), std::optional<Patient>(edited));
        // The row still carries the id p1, but the id given as argument chooses the row. No row
        // has that id, so the result is 0 and not an error.
        QCOMPARE(resultOf(database.patients().updatePatientRow("nobody", edited.toRow())), 0);

        // Both patients get appointments and prescriptions, so the delete below can take too
        // little or too much and be noticed either way.
        resultOf(database.appointments().insertAppointmentRow(appointment("a1", "p1", "2025-03-01", "09:00")));
        resultOf(database.appointments().insertAppointmentRow(appointment("a2", "p1", "2025-03-02", "09:00")));
        resultOf(database.appointments().insertAppointmentRow(appointment("a3", "p2", "2025-03-02", "10:00")));
        resultOf(database.prescriptions().insertPrescriptionRow(prescription("rx1", "p1", "2025-03-01")));
        resultOf(database.prescriptions().insertPrescriptionRow(prescription("rx2", "p2", "2025-03-01")));

        QCOMPARE(resultOf(database.patients().deletePatientWithRecords("nobody")), 0);
        // Deleting an unknown patient must not touch the records of others.
        QCOMPARE(clinic.dump("appointments").size(), 3);
        // The result counts patients: it is 1 although two appointments and a prescription go with
        // p1. The three lists below then hold just what belongs to p2.
        QCOMPARE(resultOf(database.patients().deletePatientWithRecords("p1")), 1);
        QCOMPARE(idsOf(resultOf(database.patients().queryPatients())), QStringList{"p2"});
        QCOMPARE(idsOf(resultOf(database.appointments().queryAppointments())), QStringList{"a3"});
        QCOMPARE(idsOf(resultOf(database.prescriptions().queryPrescriptions())), QStringList{"rx2"});
    }

    // The list runs forward in time, by date and then by time of day, unlike the lists of patients
    // and prescriptions, which are newest first. The rows are inserted in another order so that
    // insertion order cannot pass for it.
    void appointmentsByDateAndTime() {
        ClinicFixture clinic;
        auto& appointments = clinic.database().appointments();
        resultOf(appointments.insertAppointmentRow(appointment("a1", "p1", "2025-01-02", "09:00")));
        resultOf(appointments.insertAppointmentRow(appointment("a2", "p1", "2025-01-01", "14:30")));
        resultOf(appointments.insertAppointmentRow(appointment("a3", "p2", "2025-01-01", "08:15")));
        QCOMPARE(idsOf(resultOf(appointments.queryAppointments())), QStringList({"a3", "a2", "a1"}));
        QCOMPARE(idsOf(resultOf(appointments.queryAppointments("2025-01-01"))), QStringList({"a3", "a2"}));
        // The date is compared as a whole: the start of a date finds nothing.
        QCOMPARE(idsOf(resultOf(appointments.queryAppointments("2025-01"))), QStringList());

        const QStringList before = clinic.dump("appointments");
        QCOMPARE(resultOf(appointments.updateAppointmentStatus("a2", "no_show")), 1);
        QStringList expected = before;
        // Index 1 is a2, the second row inserted. Replacing this one word in the earlier dump and
        // comparing the whole table shows that no other column or row changed.
        expected[1].replace("'scheduled'", "'no_show'");
        QCOMPARE(clinic.dump("appointments"), expected);
        QCOMPARE(resultOf(appointments.updateAppointmentStatus("nobody", "completed")), 0);
        QCOMPARE(resultOf(appointments.deleteAppointmentRow("a1")), 1);
        // The row is already gone, so a second delete reports 0 rows.
        QCOMPARE(resultOf(appointments.deleteAppointmentRow("a1")), 0);
    }

    void prescriptionsNewestFirstEvenWhenDamaged() {
        ClinicFixture clinic;
        auto& prescriptions = clinic.database().prescriptions();
        resultOf(prescriptions.insertPrescriptionRow(prescription("rx1", "p1", "2025-03-07T09:05:02.000")));
        Row damaged = prescription("rx2", "p1", "2025-03-07T09:05:03.000");
        QVariantList values = damaged.values();
        // Puts broken JSON in the medications column by its position in the keys; the other
        // columns stay valid. It must be done on the row because the record type builds its own
        // text.
        values[damaged.keys().indexOf("medications")] = QStringLiteral("[{\"name\": broken");
        resultOf(prescriptions.insertPrescriptionRow(Row(damaged.keys(), values)));
        const Records<Prescription> read = resultOf(prescriptions.queryPrescriptions());
        // The damaged row must neither fail the query nor be left out: it keeps its place in the
        // order and reads with an empty medication list, while its neighbour keeps its one
        // medication.
        QCOMPARE(idsOf(read), QStringList({"rx2", "rx1"}));
        QVERIFY(read.list.at(0).medications().isEmpty());
        QCOMPARE(read.list.at(1).medications().size(), 1);
        QCOMPARE(resultOf(prescriptions.deletePrescriptionRow("nobody")), 0);
    }

    // A patient's history, newest first, read a stretch at a time; another patient's
    // rows, inserted in between and on the same days, never show.
    void historyOfOnePatientByWindow() {
        ClinicFixture clinic;
        auto& appointments = clinic.database().appointments();
        auto& prescriptions = clinic.database().prescriptions();
        // Inserted out of order; a1 and a4 share day and time, so the later insert comes first.
        for (const Row& row : {appointment("a1", "p1", "2025-03-01", "09:00"), appointment("other1", "p2", "2025-03-05", "09:00"),
                               appointment("a2", "p1", "2025-03-05", "08:30"), appointment("a3", "p1", "2024-12-31", "17:00"),
                               appointment("a4", "p1", "2025-03-01", "09:00"), appointment("a5", "p1", "2025-03-01", "16:45")})
            resultOf(appointments.insertAppointmentRow(row));
        // rx2 and rx4 share their time to the millisecond, so here too the later insert, rx4,
        // comes first.
        for (const Row& row : {prescription("rx1", "p1", "2025-03-01T09:00:00.000"), prescription("other1", "p2", "2025-03-09T09:00:00.000"),
                               prescription("rx2", "p1", "2025-03-07T10:00:00.000"), prescription("rx3", "p1", "2024-11-02T10:00:00.000"),
                               prescription("rx4", "p1", "2025-03-07T10:00:00.000")})
            resultOf(prescriptions.insertPrescriptionRow(row));

        const QStringList appointmentOrder = {"a2", "a5", "a4", "a1", "a3"};
        const QStringList prescriptionOrder = {"rx4", "rx2", "rx1", "rx3"};
        // For appointments {0, 2} and {2, 2} give a2, a5 and then a4, a1, with no row twice or
        // missing where they meet. {3, 50} runs past the end and gives the two left; {9, 50}
        // starts past the end and gives none.
        for (const ListWindow window : {ListWindow{}, ListWindow{0, 2}, ListWindow{2, 2}, ListWindow{3, 50}, ListWindow{9, 50}}) {
            QCOMPARE(idsOf(resultOf(appointments.queryAppointmentsOfPatient("p1", window))),
                     appointmentOrder.mid(window.offset, window.limit));
            QCOMPARE(idsOf(resultOf(prescriptions.queryPrescriptionsOfPatient("p1", window))),
                     prescriptionOrder.mid(window.offset, window.limit));
        }
        // The counts leave out the other patient's rows: six appointments and five prescriptions
        // were inserted.
        QCOMPARE(resultOf(appointments.countAppointmentsOfPatient("p1")), 5);
        QCOMPARE(resultOf(prescriptions.countPrescriptionsOfPatient("p1")), 4);
        QCOMPARE(idsOf(resultOf(appointments.queryAppointmentsOfPatient("p2"))), QStringList{"other1"});
        // An unknown patient is an empty history, not an error.
        QCOMPARE(resultOf(appointments.countAppointmentsOfPatient("nobody")), 0);
        QVERIFY(resultOf(prescriptions.queryPrescriptionsOfPatient("nobody")).list.isEmpty());
    }

    // An update rewrites the one row it names, every column as given.
    void prescriptionUpdate() {
        ClinicFixture clinic;
        auto& prescriptions = clinic.database().prescriptions();
        resultOf(prescriptions.insertPrescriptionRow(prescription("rx1", "p1", "2025-03-01T09:00:00.000")));
        resultOf(prescriptions.insertPrescriptionRow(prescription("rx2", "p1", "2025-03-02T09:00:00.000")));
        // The second row as text before the update; it must be identical afterwards.
        const QString untouched = clinic.dump("prescriptions").at(1);
        // Fills the diagnosis, the notes and the dosage, which the inserted row did not set, and
        // changes the medication, so columns that were unset must be written as well.
        const Prescription edited({.id = QStringLiteral("rx1"), .patientId = QStringLiteral("p1"),
                                   .diagnosis = QStringLiteral("التهاب الحلق"),
                                   .medications = {Medication({.name = QStringLiteral("Augmentin"), .dosage = QStringLiteral("1 g")})},
                                   .notes = QStringLiteral("after meals"), .createdAt = at("2025-03-01T09:00:00.000")});
        QCOMPARE(resultOf(prescriptions.updatePrescriptionRow("rx1", edited.toRow())), 1);
        QCOMPARE(resultOf(prescriptions.queryPrescriptionById("rx1")), std::optional<Prescription>(edited));
        QCOMPARE(clinic.dump("prescriptions").at(1), untouched);
        // No row is created for an unknown id: an update is not an insert.
        QCOMPARE(resultOf(prescriptions.updatePrescriptionRow("nobody", edited.toRow())), 0);
    }

    void emptyDatabaseStatistics() {
        ClinicFixture clinic;
        auto& statistics = clinic.database().statistics();
        QCOMPARE(resultOf(statistics.dashboardCounts()), DashboardCounts{});
        QVERIFY(resultOf(statistics.recentPatients()).list.isEmpty());
        QVERIFY(resultOf(statistics.todayAppointments()).list.isEmpty());
        // The report carries the year and month asked for even when nothing was counted.
        QCOMPARE(resultOf(statistics.monthlyReport(2025, 3)), (MonthlyReport{.year = 2025, .month = 3}));
    }

    void recentPatientsAreTheFiveNewest() {
        ClinicFixture clinic;
        // The creation day is 8 - i, so p1 is created on the 7th and p7 on the 1st. The first
        // inserted is thus the newest, and a query that went by insertion order would return p7
        // first.
        for (int i = 1; i <= 7; ++i) {
            resultOf(clinic.database().patients().insertPatientRow(
                patient(QStringLiteral("p%1").arg(i), "P", "", QStringLiteral("2025-01-0%1T08:00:00.000").arg(8 - i))));
        }
        QCOMPARE(idsOf(resultOf(clinic.database().statistics().recentPatients())),
                 QStringList({"p1", "p2", "p3", "p4", "p5"}));
    }

    void dashboardCountsByDateAndBooking() {
        ClinicFixture clinic;
        DatabaseService& database = clinic.database();
        // Makes 15 March 2025 today and 1 March the start of the month, whatever day the test runs
        // on; cleanup() undoes it.
        Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
        // Booked last month for today, and booked today for next month.
        resultOf(database.appointments().insertAppointmentRow(
            appointment("a1", "p1", "2025-03-15", "11:00", "scheduled", "2025-02-28T18:00:00.000")));
        resultOf(database.appointments().insertAppointmentRow(
            appointment("a2", "p1", "2025-04-02", "09:00", "scheduled", "2025-03-15T09:00:00.000")));
        resultOf(database.appointments().insertAppointmentRow(
            appointment("a3", "p1", "2025-03-15", "08:00", "completed", "2025-03-01T00:00:00.000")));
        // The last millisecond of February and the first of March: the month's start itself
        // belongs to the month, so one of the two prescriptions counts.
        resultOf(database.prescriptions().insertPrescriptionRow(prescription("rx1", "p1", "2025-02-28T23:59:59.999")));
        resultOf(database.prescriptions().insertPrescriptionRow(prescription("rx2", "p1", "2025-03-01T00:00:00.000")));
        resultOf(database.patients().insertPatientRow(patient("p1", "Ali", "", "2024-12-01T08:00:00.000")));

        // Today's count goes by the appointment's date and finds a1 and a3. The month's count goes
        // by when it was booked and finds a2 and a3, although a2 takes place in April. Equal
        // numbers, but from different rows.
        QCOMPARE(resultOf(database.statistics().dashboardCounts()),
                 (DashboardCounts{.totalPatients = 1, .todayAppointments = 2, .monthlyPrescriptions = 1,
                                  .monthlyAppointments = 2}));
        // Sorted by time of day: a3 at 08:00 comes before a1 at 11:00, against the order of
        // insertion.
        QCOMPARE(idsOf(resultOf(database.statistics().todayAppointments())), QStringList({"a3", "a1"}));
        using Count = StatisticsRepository::AppointmentCount;
        QCOMPARE(resultOf(database.statistics().countAppointments(Count::OnDate, "2025-04-02")), 1);
        QCOMPARE(resultOf(database.statistics().countAppointments(Count::CreatedSince, "2025-03-01")), 2);
    }

    void monthlyReportCountsByMonth() {
        ClinicFixture clinic;
        DatabaseService& database = clinic.database();
        const QStringList statuses = {"completed", "completed", "completed", "cancelled", "scheduled", "no_show"};
        for (int i = 0; i < statuses.size(); ++i) {
            // The last five fall on 27 to 31 March, so the last day of the month has to be
            // counted.
            resultOf(database.appointments().insertAppointmentRow(appointment(
                QStringLiteral("a%1").arg(i), "p1", QStringLiteral("2025-03-%1").arg(i == 0 ? 1 : 26 + i), "09:00", statuses.at(i))));
        }
        resultOf(database.appointments().insertAppointmentRow(appointment("next", "p1", "2025-04-01", "09:00", "completed")));
        // One millisecond separates the two patients: p1 belongs to March and p2 to April, so
        // there is one new patient.
        resultOf(database.patients().insertPatientRow(patient("p1", "Ali", "", "2025-03-31T23:59:59.999")));
        resultOf(database.patients().insertPatientRow(patient("p2", "Sara", "", "2025-04-01T00:00:00.000")));
        resultOf(database.prescriptions().insertPrescriptionRow(prescription("rx1", "p1", "2025-03-10T10:00:00.000")));
        // The scheduled appointment has no count of its own here: 3 + 1 + 1 is 5 of the total of
        // 6. The completed one of 1 April would make it 7 and 4 if the month's end were included.
        QCOMPARE(resultOf(database.statistics().monthlyReport(2025, 3)),
                 (MonthlyReport{.year = 2025, .month = 3, .newPatients = 1, .prescriptions = 1, .totalAppointments = 6,
                                .completedAppointments = 3, .cancelledAppointments = 1, .noShowAppointments = 1}));
    }
};

QTEST_GUILESS_MAIN(RepositoriesTest)
#include "tst_repositories.moc"
