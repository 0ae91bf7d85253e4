/*
 * Runs PatientsController against a fixture database and checks what a page would see: its rows,
 * count, loading state, errors and messages. init() stores three patients and creates the
 * controller without loading, so each test starts its own first read. ListShown records the
 * successive states as texts that shown() rebuilds for comparison, and MessagesShown collects the
 * messages. Reads and deletes are coroutines that resultOf() waits for; tests about order or
 * closing hold the work back with HeldAnswers or DatabaseGate and release it at a chosen moment.
 */
#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/DatabaseGate.h"
#include "data/Appointment.h"
#include "data/Prescription.h"
#include "features/PageWatch.h"
#include "features/patients/PatientEntry.h"
#include "features/patients/PatientsController.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QtTest>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <memory>

namespace {

LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

// Gives both times the same value and leaves the other optional fields as none.
Patient stored(const QString& id, const QString& name, const QString& phone, const QString& created) {
    return Patient({.id = id, .name = name, .phone = phone, .createdAt = at(created), .updatedAt = at(created)});
}

QString nameOf(const QModelIndex& row) { return row.data(PatientListModel::NameRole).toString(); }
// A row whose record could not be read gives an empty id here, which the test of damaged rows
// relies on.
QString idOf(const QModelIndex& row) { return row.data(PatientListModel::PatientRole).value<PatientEntry>().id(); }

// The patients of init() from newest to oldest: p3, p2, p1.
const QStringList everyone{"سارة علي", "Mona Khalid", "Ali Hassan"};

// shown("idle", {"A", "B"}) gives "idle [A, B]" and an empty list gives "idle []", so one text
// covers both the state and the rows.
QString shown(const QString& loading, const QStringList& names) {
    return loading + QStringLiteral(" [") + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Replaces every patient with `count` patients "p0", "p1"... (newest first), those
// at the `bad` positions with an edit time that is no time.
void storePatients(DatabaseService& database, int count, const QList<int>& bad) {
    // The lambda copies what it uses, and resultOf() waits for it, so the patients are in place
    // when this function returns.
    resultOf(database.run([=](SQLite::Database& db) {
        // One transaction for all the rows: without commit() it rolls back, so a failure part way
        // leaves the former patients in place.
        SQLite::Transaction transaction(db);
        db.exec("DELETE FROM patients");
        SQLite::Statement insert(db, "INSERT INTO patients (id, name, created_at, updated_at) VALUES (?, ?, ?, ?)");
        const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
        for (int position = 0; position < count; ++position) {
            // Position 0 gets the latest time. With a count of 4, p0 is created at 08:00:04 and p3
            // at 08:00:01, so list order equals position.
            const std::string created = LocalTimestamp::fromDateTime(start.addSecs(count - position)).toText().toStdString();
            insert.bind(1, QStringLiteral("p%1").arg(position).toStdString());
            insert.bind(2, QStringLiteral("Patient %1").arg(position).toStdString());
            insert.bind(3, created);
            // "now" does not parse as a timestamp. The creation time stays valid, so the damaged
            // row still sorts into its own position.
            insert.bind(4, bad.contains(position) ? std::string("now") : created);
            insert.exec();
            // SQLite needs a statement reset before it can be bound and run again.
            insert.reset();
        }
        transaction.commit();
    }));
}

} // namespace

class PatientsControllerTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_clinic = std::make_unique<ClinicFixture>();
        auto& patients = m_clinic->database().patients();
        resultOf(patients.insertPatientRow(stored("p1", "Ali Hassan", "0100", "2025-01-01T08:00:00.000").toRow()));
        resultOf(patients.insertPatientRow(stored("p2", "Mona Khalid", "0111", "2025-01-02T08:00:00.000").toRow()));
        resultOf(patients.insertPatientRow(stored("p3", "سارة علي", "0122", "2025-01-03T08:00:00.000").toRow()));
        // Created after the patients are stored, so these inserts cannot set off a read of their
        // own.
        m_controller = std::make_unique<PatientsController>(m_clinic->database());
        // Checks the model's own consistency whenever it changes and reports a violation as a
        // failure of the running test.
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
            m_controller->patients(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Taken down in reverse: the tester watches a model of the controller, and the controller
    // works on the fixture's database.
    void cleanup() {
        m_modelTester.reset();
        m_controller.reset();
        m_clinic.reset();
    }

    void loadsEveryoneNewestFirst() {
        ListShown list(*m_controller, nameOf);
        QSignalSpy counted(m_controller.get(), &ListController::countChanged);
        // Creating the controller reads nothing; the first read starts with load().
        QVERIFY(!m_controller->hasLoaded());
        QVERIFY(!m_controller->isLoading());
        resultOf(m_controller->load());
        // The rows and the end of loading appear as one state: a page never sees "idle" with the
        // list still empty.
        QCOMPARE(list.list, (QStringList{shown("loading", {}), shown("idle", everyone)}));
        QVERIFY(m_controller->hasLoaded());
        QCOMPARE(m_controller->count(), 3);
        QVERIFY(!counted.isEmpty());
    }

    void searchShowsTheMatchesFromTheListStart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // Mona Khalid is among the matches because "Khalid" contains "ali".
        QTest::newRow("name, any ASCII case") << "ali" << QStringList{"Mona Khalid", "Ali Hassan"};
        // Of the phones 0100, 0111 and 0122 only the second contains 011.
        QTest::newRow("phone") << "011" << QStringList{"Mona Khalid"};
        QTest::newRow("Arabic") << "علي" << QStringList{"سارة علي"};
        QTest::newRow("nobody") << "zzz" << QStringList{};
        // The text is searched as typed. Every stored name contains a space, so everyone matches.
        QTest::newRow("untrimmed space") << " " << everyone;
    }
    void searchShowsTheMatchesFromTheListStart() {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        resultOf(m_controller->load());
        ListShown list(*m_controller, nameOf);
        MessagesShown messages;
        QSignalSpy searched(m_controller.get(), &PatientsController::searchQueryChanged);
        QSignalSpy replaced(m_controller->patients(), &RecordListModelBase::replaced);
        resultOf(m_controller->search(text));
        QCOMPARE(m_controller->searchQuery(), text);
        QCOMPARE(searched.size(), 1);
        // The former rows remain in the model during the search; hiding them is left to
        // readingAnotherList().
        QCOMPARE(list.list, (QStringList{shown("loading", everyone), shown("idle", names)}));
        // A search swaps the whole list once, which the changes followed further down must not do.
        QCOMPARE(replaced.size(), 1);
        QVERIFY(messages.list.isEmpty());
    }

    // While a new search is read the page shows its spinner, not the list of the search
    // before; a list read again after a change stays on screen meanwhile.
    void onlyANewSearchHidesTheListWhileItIsRead() {
        resultOf(m_controller->load());
        QObject watch;
        QList<bool> hiding;
        // Noted only as a read begins; the signal also comes when loading ends, and that value is
        // not of interest here.
        connect(m_controller.get(), &LoadingController::loadingChanged, &watch, [&] {
            if (m_controller->isLoading())
                hiding.append(m_controller->readingAnotherList());
        });
        resultOf(m_controller->search(QStringLiteral("ali")));
        QVERIFY(!m_controller->readingAnotherList());
        QVERIFY(reloadedBy(*m_controller, [&] {
            resultOf(m_clinic->database().patients().insertPatientRow(
                stored("p4", "Ali Said", "0133", "2025-01-04T08:00:00.000").toRow()));
        }));
        QCOMPARE(hiding, (QList<bool>{true, false}));
        // Three of the four patients match "ali": Mona Khalid, Ali Hassan and the new Ali Said.
        QCOMPARE(m_controller->count(), 3);
    }

    void clearingTheSearchBringsEveryoneBack() {
        // No load() comes first: a search can be the first read of a controller.
        resultOf(m_controller->search(QStringLiteral("Mona")));
        QCOMPARE(m_controller->count(), 1);
        resultOf(m_controller->search(QString()));
        QCOMPARE(m_controller->count(), 3);
        QCOMPARE(m_controller->searchQuery(), QString());
    }

    // Reads are neither cancelled nor merged: each answer in its turn is shown, and the
    // spinner stays until the newest has come; an answer that comes after a newer one
    // is dropped, a failure too.
    void anAnswerOlderThanTheShownOneIsDropped_data() {
        QTest::addColumn<bool>("newerFirst");
        QTest::addColumn<QString>("olderFailure");
        QTest::addColumn<QStringList>("expected");
        const QStringList mona{"Mona Khalid"};
        // The older search for "a" is answered first and shows its two matches, still as "loading"
        // because the search for "Mona" is open.
        QTest::newRow("in order") << false << QString()
                                  << QStringList{shown("loading", {}), shown("loading", {}),
                                                 shown("loading", {"Mona Khalid", "Ali Hassan"}), shown("idle", mona)};
        // The newer answer ends the loading at once, and the older one adds no further state.
        QTest::newRow("newer first") << true << QString()
                                     << QStringList{shown("loading", {}), shown("loading", {}), shown("idle", mona)};
        QTest::newRow("newer first, the older failing")
            << true << QStringLiteral("disk I/O error")
            << QStringList{shown("loading", {}), shown("loading", {}), shown("idle", mona)};
    }
    void anAnswerOlderThanTheShownOneIsDropped() {
        QFETCH(bool, newerFirst);
        QFETCH(QString, olderFailure);
        QFETCH(QStringList, expected);
        // Keeps the answers back until answer() is called with the position of the read, 0 for the
        // first search and 1 for the second.
        HeldAnswers<PatientsController> controller(m_clinic->database());
        ListShown list(controller, nameOf);
        MessagesShown messages;
        // Both searches are started before either is answered, so the order of the answers is the
        // test's choice.
        QCoro::Task<> older = controller.search(QStringLiteral("a"));
        QCoro::Task<> newer = controller.search(QStringLiteral("Mona"));
        if (newerFirst) {
            controller.answer(1);
            resultOf(std::move(newer));
        }
        controller.answer(0, olderFailure);
        resultOf(std::move(older));
        if (!newerFirst) {
            controller.answer(1);
            resultOf(std::move(newer));
        }
        QCOMPARE(list.list, expected);
        QCOMPARE(controller.searchQuery(), QStringLiteral("Mona"));
        // Holds for the failing row too: a late failure must not mark the newer list as failed.
        QCOMPARE(controller.loadError(), QString());
        QVERIFY(messages.list.isEmpty());
    }

    // Whoever writes through the store (a form, the dashboard, another page), the list
    // follows with its search and its place kept; a table it does not show is no reason
    // to read it again.
    void followsTheStoresChangesOfThePatientsOnly_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("a patient") << "patients" << true << QStringList{"Mona Said", "Mona Khalid"};
        QTest::newRow("an appointment") << "appointments" << false << QStringList{"Mona Khalid"};
        QTest::newRow("a prescription") << "prescriptions" << false << QStringList{"Mona Khalid"};
    }
    void followsTheStoresChangesOfThePatientsOnly() {
        QFETCH(QString, written);
        QFETCH(bool, reloaded);
        QFETCH(QStringList, names);
        // Narrows the list to p2, whose appointment and prescription are written below. Even
        // records of a patient on screen cause no new read.
        resultOf(m_controller->search(QStringLiteral("Mona")));
        QSignalSpy replaced(m_controller->patients(), &RecordListModelBase::replaced);
        DatabaseService& store = m_clinic->database();
        // Tells whether the write inside made the controller read its list again.
        const bool readAgain = reloadedBy(*m_controller, [&] {
            if (written == "patients")
                resultOf(store.patients().insertPatientRow(stored("p4", "Mona Said", "0133", "2025-01-04T08:00:00.000").toRow()));
            else if (written == "appointments")
                resultOf(store.appointments().insertAppointmentRow(
                    Appointment({.id = "a1", .patientId = "p2", .date = "2025-08-01", .time = "09:00", .createdAt = at("2025-07-01")})
                        .toRow()));
            else
                resultOf(store.prescriptions().insertPrescriptionRow(
                    Prescription({.id = "r1", .patientId = "p2", .createdAt = at("2025-07-01")}).toRow()));
        });
        QCOMPARE(readAgain, reloaded);
        QCOMPARE(rowsOf(*m_controller->patients(), nameOf), names);
        QCOMPARE(m_controller->searchQuery(), QStringLiteral("Mona"));
        // The new row was fitted into the existing list. A replacement, as after a search, would
        // lose the place on the page.
        QCOMPARE(replaced.size(), 0);
    }

    void deleteRemovesThePatientWithRecordsAndTheListFollows() {
        DatabaseService& database = m_clinic->database();
        resultOf(database.appointments().insertAppointmentRow(
            Appointment({.id = "a1", .patientId = "p2", .date = "2025-08-01", .time = "09:00", .createdAt = at("2025-07-01")}).toRow()));
        // Belongs to p1 and must survive, which shows that only the records of the deleted patient
        // go with it.
        resultOf(database.appointments().insertAppointmentRow(
            Appointment({.id = "a2", .patientId = "p1", .date = "2025-08-01", .time = "10:00", .createdAt = at("2025-07-01")}).toRow()));
        resultOf(database.prescriptions().insertPrescriptionRow(
            Prescription({.id = "r1", .patientId = "p2", .createdAt = at("2025-07-01")}).toRow()));
        resultOf(m_controller->load());
        MessagesShown messages;
        resultOf(m_controller->deletePatient(QStringLiteral("p2")));
        QCOMPARE(messages.list, QStringList{"Success: Patient deleted"});
        // The list follows the change in the store by a read of its own, which may end after the
        // delete has been reported.
        QTRY_COMPARE(rowsOf(*m_controller->patients(), nameOf), (QStringList{"سارة علي", "Ali Hassan"}));
        QCOMPARE(m_clinic->dump("appointments").size(), 1);
        QCOMPARE(m_clinic->dump("prescriptions").size(), 0);

        // An id that is gone by now still counts as deleted.
        messages.list.clear();
        resultOf(m_controller->deletePatient(QStringLiteral("p2")));
        QCOMPARE(messages.list, QStringList{"Success: Patient deleted"});
    }

    // Nothing was written, so nothing is announced and nothing read again.
    void aFailedDeleteSaysWhyAndLeavesTheList() {
        resultOf(m_controller->search(QStringLiteral("a")));
        m_clinic->failStatements("DELETE", "patients", "database or disk is full");
        ListShown list(*m_controller, nameOf);
        MessagesShown messages;
        resultOf(m_controller->deletePatient(QStringLiteral("p2")));
        // Delivers notices that are still queued, so a read wrongly set off by the failed delete
        // would show up in the checks below.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(messages.list, QStringList{"Failure: Failed to delete patient: database or disk is full"});
        QVERIFY(list.list.isEmpty());
        // The search for "a" is still in force, so two rows are listed although three patients are
        // stored.
        QCOMPARE(rowsOf(*m_controller->patients(), nameOf), (QStringList{"Mona Khalid", "Ali Hassan"}));
        QCOMPARE(m_clinic->dump("patients").size(), 3);
    }

    void aFailedReadKeepsTheOldListUntilAReadSucceeds() {
        resultOf(m_controller->load());
        m_clinic->execute("ALTER TABLE patients RENAME TO patients_away");
        ListShown list(*m_controller, nameOf);
        MessagesShown messages;
        resultOf(m_controller->load());
        const QString failed = QStringLiteral("idle error: no such table: patients");
        // The failed read ends the loading and adds the error, with the rows of the last good read
        // still there.
        QCOMPARE(list.list, (QStringList{shown("loading", everyone), shown(failed, everyone)}));
        QCOMPARE(messages.list, QStringList{"Failure: no such table: patients"});

        // Unlike the message, the failure stays, through the next read, until a read
        // succeeds.
        m_clinic->execute("ALTER TABLE patients_away RENAME TO patients");
        // Starts the record afresh, so the next comparison holds only the states of the read that
        // succeeds.
        list.list.clear();
        resultOf(m_controller->load());
        QCOMPARE(list.list, (QStringList{shown("loading error: no such table: patients", everyone), shown("idle", everyone)}));
    }

    // The first read of a clinic whose file cannot be opened fails: the page must
    // not take it for an empty clinic.
    void anUnopenableClinicIsAFailedReadNotAnEmptyList() {
        // Uses a clinic of its own, because the file must be spoilt before its database is first
        // opened, and init() has already used the other one.
        ClinicFixture clinic;
        QVERIFY(QDir().mkpath(QFileInfo(clinic.databasePath()).path()));
        QFile file(clinic.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("These are the doctor's notes, not a database.\n");
        // Closed before the controller starts, so the text is on disk when SQLite looks for its
        // file header.
        file.close();
        PatientsController controller(clinic.database());
        resultOf(controller.load());
        QCOMPARE(controller.loadError(),
                 QStringLiteral("The clinic database %1 could not be opened: file is not a database")
                     .arg(QDir::toNativeSeparators(clinic.databasePath())));
        QVERIFY(!controller.isLoading());
        // A count of 0 alone would look like a clinic without patients; the load error above tells
        // the two apart.
        QCOMPARE(controller.count(), 0);
    }

    // One damaged record must not hide the others: it is a blank row in its place, and
    // each page read tells how many of its rows could not be read. Scrolling to the
    // end gives every other record once, in order.
    void rowsThatAreNotPatientsAreBlankAndCounted_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("bad"); // positions in the list, newest first
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("one of four") << 4 << QList<int>{1} << QStringList{"1 patient record could not be read"};
        // The first page holds 50 rows and reports position 0. A later page begins at 4050, so
        // 4049 is reported alone and 4050 and 4051 together; 9999 is the last row.
        QTest::newRow("across pages") << 10000 << QList<int>{0, 4049, 4050, 4051, 9999}
                                      << QStringList{"1 patient record could not be read",
                                                     "1 patient record could not be read",
                                                     "2 patient records could not be read",
                                                     "1 patient record could not be read"};
    }
    void rowsThatAreNotPatientsAreBlankAndCounted() {
        QFETCH(int, rows);
        QFETCH(QList<int>, bad);
        QFETCH(QStringList, messages);
        // Removes the patients of init() first, so the positions in the list are exactly those
        // stored here.
        storePatients(m_clinic->database(), rows, bad);
        MessagesShown shown;
        resultOf(m_controller->load());
        // load() may finish before the rows are counted, so the full count has to be waited for.
        QTRY_VERIFY(!m_controller->isCounting());
        QCOMPARE(m_controller->count(), rows);
        // Some rows of the page were readable, so the read counts as successful in spite of the
        // messages.
        QCOMPARE(m_controller->loadError(), QString());
        QStringList expected;
        for (int position = 0; position < rows; ++position)
            expected.append(bad.contains(position) ? QString() : QStringLiteral("p%1").arg(position));
        // Reading to the end fetches the remaining pages, and their messages are collected on the
        // way.
        QCOMPARE(rowsReadToEnd(*m_controller->patients(), idOf), expected);
        for (QString& message : messages)
            message.prepend(QStringLiteral("Failure: "));
        QCOMPARE(shown.list, messages);
    }

    // The first screen is on show before the register is counted: a long list is never
    // an empty one while its count is read.
    void theFirstScreenShowsBeforeTheCount() {
        // Its count answers when the test says.
        struct HeldCount : PatientsController {
            using PatientsController::PatientsController;
            // Hands out a future that stays open until the test finishes the promise, so load()
            // has to manage without the count.
            QFuture<qsizetype> queryCount() override {
                held.start();
                return held.future();
            }
            QPromise<qsizetype> held;
        };
        // More than the 50 rows of the first page, so the count before and after the answer
        // differs.
        storePatients(m_clinic->database(), 120, {});
        HeldCount controller(m_clinic->database());
        resultOf(controller.load());
        QVERIFY(controller.isCounting());
        // Until the answer comes, the rows read so far are the count.
        QCOMPARE(controller.count(), 50);
        QCOMPARE(idOf(controller.patients()->index(0)), QStringLiteral("p0"));
        QCOMPARE(idOf(controller.patients()->index(49)), QStringLiteral("p49"));
        controller.held.addResult(120);
        controller.held.finish();
        // The answer reaches the controller through the event loop, not within finish().
        QTRY_VERIFY(!controller.isCounting());
        QCOMPARE(controller.count(), 120);
    }

    // With no row readable at all the list is not empty but unreadable.
    void aListOfOnlyBadRowsIsAFailedRead() {
        resultOf(m_controller->load());
        storePatients(m_clinic->database(), 2, {0, 1});
        MessagesShown messages;
        resultOf(m_controller->load());
        const QString failure = QStringLiteral("2 patient records could not be read");
        QCOMPARE(messages.list, QStringList{"Failure: " + failure});
        QCOMPARE(m_controller->loadError(), failure);
        // The three patients of the first load stay listed although the table now holds two
        // unreadable rows.
        QCOMPARE(m_controller->count(), 3);
    }

    void aClosedControllerPublishesNothingWhileTheWorkStands() {
        resultOf(m_controller->load());
        ListShown list(*m_controller, nameOf);
        QSignalSpy counted(m_controller.get(), &ListController::countChanged);
        MessagesShown messages;
        // Holds the delete back until the controller is closed; without it the delete might report
        // its success first.
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        auto deleting = m_controller->deletePatient(QStringLiteral("p1"));
        m_controller->close();
        gate.reset();
        // The task still runs to its end after close(), which silences the controller but does not
        // cancel the work.
        resultOf(std::move(deleting));
        // Nor does a change made elsewhere bring it back.
        resultOf(m_clinic->database().patients().insertPatientRow(
            stored("p4", "Huda", "0133", "2025-01-04T08:00:00.000").toRow()));
        // Gives a notice of the new patient the chance to arrive before the checks that nothing
        // changed.
        QCoreApplication::sendPostedEvents();
        QVERIFY(list.list.isEmpty());
        QVERIFY(counted.isEmpty());
        QVERIFY(messages.list.isEmpty());
        QCOMPARE(m_controller->count(), 3);
        // Three again because p1 was deleted and p4 added; the controller's own count of 3 is the
        // old list.
        QCOMPARE(m_clinic->dump("patients").size(), 3);
    }

    void aDestroyedControllerIsNotResumedIntoWhileTheWorkStands_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("patients");
        QTest::newRow("load") << "load" << 3;
        // The delete was asked for before the controller went, so it is carried out and two of the
        // three patients remain.
        QTest::newRow("delete") << "delete" << 2;
    }
    void aDestroyedControllerIsNotResumedIntoWhileTheWorkStands() {
        QFETCH(QString, operation);
        QFETCH(int, patients);
        MessagesShown messages;
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        // The task is kept here, outside the controller, so that it can still be waited for once
        // the controller is gone.
        QCoro::Task<> running = operation == "load" ? m_controller->load() : m_controller->deletePatient(QStringLiteral("p1"));
        m_modelTester.reset();
        m_controller.reset();
        // Released only now, so the work completes with no controller left to return to.
        gate.reset();
        resultOf(std::move(running));
        QCOMPARE(m_clinic->dump("patients").size(), patients);
        // A success message would mean that the rest of the delete had run on the destroyed
        // controller.
        QVERIFY(messages.list.isEmpty());
    }

private:
    // The members are destroyed from the last to the first, the same order that cleanup() uses.
    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<PatientsController> m_controller;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
};

QTEST_MAIN(PatientsControllerTest)
#include "tst_PatientsController.moc"
