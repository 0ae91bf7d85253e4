#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/DatabaseGate.h"
#include "data/Appointment.h"
#include "data/Clock.h"
#include "data/Prescription.h"
#include "features/patients/PatientsController.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QtTest>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <memory>

namespace {

LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

Patient stored(const QString& id, const QString& name, const QString& phone, const QString& created) {
    return Patient({.id = id, .name = name, .phone = phone, .createdAt = at(created), .updatedAt = at(created)});
}

PatientsController::NewPatient newPatient(const QString& name) {
    return {.name = name, .phone = QStringLiteral("0100"), .gender = QStringLiteral("ذكر")};
}

QStringList namesOf(const QList<Patient>& patients) {
    QStringList names;
    for (const Patient& patient : patients)
        names.append(patient.name());
    return names;
}

// Every state the controller publishes, in order.
class StateRecorder {
public:
    explicit StateRecorder(PatientsController& controller) {
        QObject::connect(&controller, &PatientsController::stateChanged, &controller,
                         [this, &controller] { states.append(controller.state()); });
    }
    QList<PatientsState> states;
};

// Makes the next statement of `kind` (INSERT, UPDATE or DELETE) on `table` fail with `text`.
void failNext(DatabaseService& database, const QString& kind, const QString& table, const QString& text) {
    resultOf(database.run([=](SQLite::Database& db) {
        db.exec(QStringLiteral("CREATE TRIGGER fail BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END")
                    .arg(kind, table, text)
                    .toStdString());
    }));
}

void renameTable(DatabaseService& database, const QString& from, const QString& to) {
    resultOf(database.run([=](SQLite::Database& db) {
        db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to).toStdString());
    }));
}

// Replaces every patient with `count` patients "p0", "p1"... (newest first), those
// at the `bad` positions with an edit time that is no time.
void storePatients(DatabaseService& database, int count, const QList<int>& bad) {
    resultOf(database.run([=](SQLite::Database& db) {
        SQLite::Transaction transaction(db);
        db.exec("DELETE FROM patients");
        SQLite::Statement insert(db, "INSERT INTO patients (id, name, created_at, updated_at) VALUES (?, ?, ?, ?)");
        const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
        for (int position = 0; position < count; ++position) {
            const std::string created = LocalTimestamp::fromDateTime(start.addSecs(count - position)).toText().toStdString();
            insert.bind(1, QStringLiteral("p%1").arg(position).toStdString());
            insert.bind(2, QStringLiteral("Patient %1").arg(position).toStdString());
            insert.bind(3, created);
            insert.bind(4, bad.contains(position) ? std::string("now") : created);
            insert.exec();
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
        m_controller = std::make_unique<PatientsController>(m_clinic->database());
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
            m_controller->patientsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup() {
        m_modelTester.reset();
        m_controller.reset();
        m_clinic.reset();
        Clock::useSystemTime();
    }

    void startsEmptyAndLoadsEveryoneNewestFirst() {
        StateRecorder recorder(*m_controller);
        QCOMPARE(m_controller->state(), PatientsState{});
        resultOf(m_controller->loadPatients());
        QCOMPARE(recorder.states.size(), 2);
        QCOMPARE(recorder.states[0], (PatientsState{.isLoading = true}));
        QCOMPARE(namesOf(recorder.states[1].patients), (QStringList{"سارة علي", "Mona Khalid", "Ali Hassan"}));
        QVERIFY(!recorder.states[1].isLoading);
        QCOMPARE(m_controller->patientsModel()->rowCount(), 3);
        QCOMPARE(m_controller->patientsModel()->index(0).data().toString(), QStringLiteral("سارة علي"));
        QVERIFY(m_controller->listLoaded());
    }

    void searchPublishesQueryThenLoadingThenMatches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("name, any ASCII case") << "ali" << QStringList{"Mona Khalid", "Ali Hassan"};
        QTest::newRow("phone") << "011" << QStringList{"Mona Khalid"};
        QTest::newRow("Arabic") << "علي" << QStringList{"سارة علي"};
        QTest::newRow("nobody") << "zzz" << QStringList{};
        QTest::newRow("untrimmed space") << " " << QStringList{"سارة علي", "Mona Khalid", "Ali Hassan"};
    }
    void searchPublishesQueryThenLoadingThenMatches() {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        resultOf(m_controller->loadPatients());
        StateRecorder recorder(*m_controller);
        resultOf(m_controller->searchPatients(text));
        QCOMPARE(recorder.states.size(), 3);
        QCOMPARE(recorder.states[0].searchQuery, text);
        QVERIFY(!recorder.states[0].isLoading);
        QCOMPARE(recorder.states[0].patients.size(), 3);
        QVERIFY(recorder.states[1].isLoading);
        QCOMPARE(namesOf(recorder.states[2].patients), names);
        QVERIFY(!recorder.states[2].isLoading);
        QCOMPARE(recorder.states[2].searchQuery, text);
        QCOMPARE(recorder.states[2].errorMessage, std::nullopt);
    }

    void clearingTheSearchBringsEveryoneBack() {
        resultOf(m_controller->searchPatients(QStringLiteral("Mona")));
        QCOMPARE(m_controller->patientCount(), 1);
        resultOf(m_controller->searchPatients(QString()));
        QCOMPARE(m_controller->patientCount(), 3);
        QCOMPARE(m_controller->searchQuery(), QString());
    }

    void anEqualStateIsNotPublishedAgainButTheFirstIs() {
        StateRecorder recorder(*m_controller);
        // The first publication equals the initial state and still goes out.
        resultOf(m_controller->searchPatients(QString()));
        QCOMPARE(recorder.states.size(), 3);
        QCOMPARE(recorder.states[0], PatientsState{});
        // The same search again: its query state equals the current one.
        recorder.states.clear();
        resultOf(m_controller->searchPatients(QString()));
        QCOMPARE(recorder.states.size(), 2);
        QVERIFY(recorder.states[0].isLoading);
    }

    void loadsAreNeitherCancelledNorMerged() {
        StateRecorder recorder(*m_controller);
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        auto first = m_controller->searchPatients(QStringLiteral("a"));
        auto second = m_controller->searchPatients(QStringLiteral("Mona"));
        gate.reset();
        resultOf(std::move(first));
        resultOf(std::move(second));
        QList<QStringList> lists;
        for (const PatientsState& state : std::as_const(recorder.states)) {
            if (!state.isLoading)
                lists.append(namesOf(state.patients));
        }
        // The query states carry the old (empty) list; then each read publishes its own result.
        QCOMPARE(lists.size(), 3);
        QCOMPARE(lists[1], (QStringList{"Mona Khalid", "Ali Hassan"}));
        QCOMPARE(lists[2], QStringList{"Mona Khalid"});
        QCOMPARE(m_controller->searchQuery(), QStringLiteral("Mona"));
    }

    void addPublishesSuccessThenLoadingThenTheNewList() {
        resultOf(m_controller->loadPatients());
        const QList<Patient> before = m_controller->state().patients;
        Clock::setFixed(QDateTime(QDate(2025, 6, 1), QTime(9, 30)));
        StateRecorder recorder(*m_controller);
        resultOf(m_controller->addPatient({.name = QStringLiteral("Huda"), .phone = QString(), .bloodType = QStringLiteral("O+")}));
        QCOMPARE(recorder.states.size(), 3);
        QCOMPARE(recorder.states[0].successMessage, QStringLiteral("Patient added successfully"));
        QCOMPARE(recorder.states[0].patients, before);
        QVERIFY(recorder.states[1].isLoading);
        QCOMPARE(recorder.states[1].successMessage, std::nullopt);
        QCOMPARE(recorder.states[2].successMessage, std::nullopt);
        QCOMPARE(namesOf(recorder.states[2].patients).first(), QStringLiteral("Huda"));

        const Patient added = recorder.states[2].patients.first();
        QCOMPARE(added.id().size(), 36);
        QCOMPARE(added.createdAt(), at("2025-06-01T09:30:00.000"));
        QCOMPARE(added.updatedAt(), added.createdAt());
        // Empty texts stay empty texts; selections not made stay none.
        QCOMPARE(added.phone(), std::optional<QString>(QString()));
        QCOMPARE(added.notes(), std::optional<QString>(QString()));
        QCOMPARE(added.gender(), std::nullopt);
        QCOMPARE(added.bloodType(), std::optional<QString>("O+"));
    }

    void addKeepsTheActiveSearch() {
        resultOf(m_controller->searchPatients(QStringLiteral("Mona")));
        resultOf(m_controller->addPatient(newPatient(QStringLiteral("Ali Omar"))));
        QCOMPARE(m_controller->searchQuery(), QStringLiteral("Mona"));
        QCOMPARE(namesOf(m_controller->state().patients), QStringList{"Mona Khalid"});
        resultOf(m_controller->addPatient(newPatient(QStringLiteral("Mona Said"))));
        QCOMPARE(namesOf(m_controller->state().patients), (QStringList{"Mona Said", "Mona Khalid"}));
    }

    void twoPatientsAddedInTheSameSecondBothAppearLaterFirst() {
        resultOf(m_controller->addPatient(newPatient(QStringLiteral("First"))));
        resultOf(m_controller->addPatient(newPatient(QStringLiteral("Second"))));
        QCOMPARE(namesOf(m_controller->state().patients).mid(0, 2), (QStringList{"Second", "First"}));
    }

    void updateStampsTheEditAndReloads() {
        resultOf(m_controller->loadPatients());
        Clock::setFixed(QDateTime(QDate(2025, 7, 1), QTime(12, 0)));
        const Patient mona = m_controller->state().patients.at(1);
        StateRecorder recorder(*m_controller);
        resultOf(m_controller->updatePatient(mona.copyWith({.name = QStringLiteral("Mona K."), .phone = QString()})));
        QCOMPARE(recorder.states.size(), 3);
        QCOMPARE(recorder.states[0].successMessage, QStringLiteral("Patient updated successfully"));
        QVERIFY(recorder.states[1].isLoading);
        const Patient edited = recorder.states[2].patients.at(1);
        QCOMPARE(edited.id(), mona.id());
        QCOMPARE(edited.name(), QStringLiteral("Mona K."));
        QCOMPARE(edited.phone(), std::optional<QString>(QString()));
        QCOMPARE(edited.createdAt(), mona.createdAt());
        QCOMPARE(edited.updatedAt(), at("2025-07-01T12:00:00.000"));
    }

    void deleteRemovesThePatientWithRecordsAndReloads() {
        DatabaseService& database = m_clinic->database();
        resultOf(database.appointments().insertAppointmentRow(
            Appointment({.id = "a1", .patientId = "p2", .date = "2025-08-01", .time = "09:00", .createdAt = at("2025-07-01")}).toRow()));
        resultOf(database.appointments().insertAppointmentRow(
            Appointment({.id = "a2", .patientId = "p1", .date = "2025-08-01", .time = "10:00", .createdAt = at("2025-07-01")}).toRow()));
        resultOf(database.prescriptions().insertPrescriptionRow(
            Prescription({.id = "r1", .patientId = "p2", .createdAt = at("2025-07-01")}).toRow()));
        resultOf(m_controller->loadPatients());
        StateRecorder recorder(*m_controller);
        resultOf(m_controller->deletePatient(QStringLiteral("p2")));
        QCOMPARE(recorder.states.size(), 3);
        QCOMPARE(recorder.states[0].successMessage, QStringLiteral("Patient deleted"));
        QCOMPARE(recorder.states[0].patients.size(), 3);
        QVERIFY(recorder.states[1].isLoading);
        QCOMPARE(namesOf(recorder.states[2].patients), (QStringList{"سارة علي", "Ali Hassan"}));
        QCOMPARE(m_clinic->dump("appointments").size(), 1);
        QCOMPARE(m_clinic->dump("prescriptions").size(), 0);

        // An id that is gone by now still counts as deleted.
        recorder.states.clear();
        resultOf(m_controller->deletePatient(QStringLiteral("p2")));
        QCOMPARE(recorder.states.first().successMessage, QStringLiteral("Patient deleted"));
    }

    // A form's save hands its failure back to the form, which shows it beside the values
    // it keeps; the page's own operations publish theirs. Neither reloads.
    void aFailedChangeReportsItsReasonAndDoesNotReload_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("published");
        QTest::newRow("add") << "INSERT" << "Failed to add patient: database or disk is full" << false;
        QTest::newRow("update") << "UPDATE" << "Failed to update patient: database or disk is full" << false;
        QTest::newRow("delete") << "DELETE" << "Failed to delete patient: database or disk is full" << true;
    }
    void aFailedChangeReportsItsReasonAndDoesNotReload() {
        QFETCH(QString, statement);
        QFETCH(QString, message);
        QFETCH(bool, published);
        resultOf(m_controller->searchPatients(QStringLiteral("a")));
        const PatientsState before = m_controller->state();
        failNext(m_clinic->database(), statement, QStringLiteral("patients"), QStringLiteral("database or disk is full"));
        StateRecorder recorder(*m_controller);
        std::optional<QString> returned;
        if (statement == "INSERT")
            returned = resultOf(m_controller->addPatient(newPatient(QStringLiteral("Huda"))));
        else if (statement == "UPDATE")
            returned = resultOf(m_controller->updatePatient(before.patients.first().copyWith({.name = QStringLiteral("X")})));
        else
            resultOf(m_controller->deletePatient(before.patients.first().id()));
        if (published) {
            QCOMPARE(recorder.states.size(), 1);
            PatientsState expected = before;
            expected.errorMessage = message;
            QCOMPARE(recorder.states[0], expected);
        } else {
            QCOMPARE(returned, std::optional<QString>(message));
            QVERIFY(recorder.states.isEmpty());
        }
        QCOMPARE(m_clinic->dump("patients").size(), 3);
    }

    // Names compare as the search reads them and phones by their digits; only both
    // together make a possible duplicate, and the check publishes nothing.
    void findDuplicateMatchesTheNameAsReadAndThePhoneByItsDigits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("found");
        QTest::newRow("the same texts") << "Ali Hassan" << "0100" << "p1";
        QTest::newRow("case and spaces") << "ali   HASSAN" << "0100" << "p1";
        QTest::newRow("separators and Arabic-Indic digits") << "Ali Hassan" << "(٠١) ٠٠" << "p1";
        QTest::newRow("ta marbuta and a shadda") << "ساره عليّ" << "0122" << "p3";
        QTest::newRow("the latest of two namesakes") << "Mona Khalid" << "0111" << "p5";
        QTest::newRow("none and empty phones alike") << "Huda Omar" << "" << "p4";
        QTest::newRow("another phone") << "Ali Hassan" << "0101" << "";
        QTest::newRow("a part of the name") << "Ali" << "0100" << "";
        QTest::newRow("an empty phone against a phone") << "Ali Hassan" << "" << "";
    }
    void findDuplicateMatchesTheNameAsReadAndThePhoneByItsDigits() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, found);
        auto& patients = m_clinic->database().patients();
        resultOf(patients.insertPatientRow(
            Patient({.id = "p4", .name = "Huda Omar", .createdAt = at("2025-01-04T08:00:00.000"),
                     .updatedAt = at("2025-01-04T08:00:00.000")})
                .toRow()));
        resultOf(patients.insertPatientRow(stored("p5", "Mona  Khalid", "01-11", "2025-01-05T08:00:00.000").toRow()));
        StateRecorder recorder(*m_controller);
        const std::optional<Patient> duplicate = resultOf(m_controller->findDuplicate(name, phone));
        QCOMPARE(duplicate ? duplicate->id() : QString(), found);
        QVERIFY(recorder.states.isEmpty());
    }

    void aFailedReadKeepsTheOldListUntilAReadSucceeds() {
        resultOf(m_controller->loadPatients());
        renameTable(m_clinic->database(), "patients", "patients_away");
        StateRecorder recorder(*m_controller);
        resultOf(m_controller->loadPatients());
        QCOMPARE(recorder.states.size(), 2);
        const QString failure = QStringLiteral("no such table: patients");
        QCOMPARE(recorder.states[1].errorMessage, std::optional<QString>(failure));
        QCOMPARE(recorder.states[1].loadError, failure);
        QCOMPARE(recorder.states[1].patients.size(), 3);
        QVERIFY(!recorder.states[1].isLoading);
        QCOMPARE(m_controller->patientsModel()->rowCount(), 3);

        // Unlike the message, the failure stays, through the next read's loading
        // state, until a read succeeds.
        renameTable(m_clinic->database(), "patients_away", "patients");
        recorder.states.clear();
        resultOf(m_controller->loadPatients());
        QCOMPARE(recorder.states.size(), 2);
        QCOMPARE(recorder.states[0].errorMessage, std::nullopt);
        QCOMPARE(recorder.states[0].loadError, failure);
        QCOMPARE(recorder.states[1].loadError, QString());
        QCOMPARE(recorder.states[1].patients.size(), 3);
    }

    // The first read of a clinic whose file cannot be opened fails: the page must
    // not take it for an empty clinic.
    void anUnopenableClinicIsAFailedReadNotAnEmptyList() {
        ClinicFixture clinic;
        QVERIFY(QDir().mkpath(QFileInfo(clinic.databasePath()).path()));
        QFile file(clinic.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("These are the doctor's notes, not a database.\n");
        file.close();
        PatientsController controller(clinic.database());
        resultOf(controller.loadPatients());
        QCOMPARE(controller.loadError(),
                 QStringLiteral("The clinic database %1 could not be opened: file is not a database")
                     .arg(QDir::toNativeSeparators(clinic.databasePath())));
        QVERIFY(!controller.listLoaded());
        QVERIFY(!controller.isLoading());
    }

    // One damaged record must not hide the others. Lists are converted in slices
    // of 4096 rows: bad rows at the ends of slices show that the gaps they leave
    // are closed in order.
    void rowsThatAreNotPatientsAreLeftOutAndCounted_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("bad"); // positions in the list, newest first
        QTest::addColumn<QString>("message");
        QTest::newRow("one of four") << 4 << QList<int>{1} << "1 patient record could not be read";
        QTest::newRow("across slices") << 10000 << QList<int>{0, 4095, 4096, 4097, 9999}
                                       << "5 patient records could not be read";
    }
    void rowsThatAreNotPatientsAreLeftOutAndCounted() {
        QFETCH(int, rows);
        QFETCH(QList<int>, bad);
        QFETCH(QString, message);
        storePatients(m_clinic->database(), rows, bad);
        StateRecorder recorder(*m_controller);
        resultOf(m_controller->loadPatients());
        QCOMPARE(recorder.states.size(), 2);
        const PatientsState& loaded = recorder.states[1];
        QCOMPARE(loaded.errorMessage, std::optional<QString>(message));
        QCOMPARE(loaded.loadError, QString());
        QStringList expected;
        for (int position = 0; position < rows; ++position) {
            if (!bad.contains(position))
                expected.append(QStringLiteral("p%1").arg(position));
        }
        QStringList ids;
        for (const Patient& patient : loaded.patients)
            ids.append(patient.id());
        QCOMPARE(ids, expected);
        QCOMPARE(m_controller->patientsModel()->rowCount(), int(expected.size()));
    }

    // With no row readable at all the list is not empty but unreadable.
    void aListOfOnlyBadRowsIsAFailedRead() {
        resultOf(m_controller->loadPatients());
        storePatients(m_clinic->database(), 2, {0, 1});
        resultOf(m_controller->loadPatients());
        const QString failure = QStringLiteral("2 patient records could not be read");
        QCOMPARE(m_controller->state().errorMessage, std::optional<QString>(failure));
        QCOMPARE(m_controller->loadError(), failure);
        QCOMPARE(m_controller->patientCount(), 3);
    }

    void aClosedControllerPublishesNothingWhileTheWorkStands() {
        resultOf(m_controller->loadPatients());
        StateRecorder recorder(*m_controller);
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        auto adding = m_controller->addPatient(newPatient(QStringLiteral("Huda")));
        m_controller->close();
        gate.reset();
        resultOf(std::move(adding));
        QVERIFY(recorder.states.isEmpty());
        QCOMPARE(m_controller->patientCount(), 3);
        QCOMPARE(m_clinic->dump("patients").size(), 4);
    }

    void aDestroyedControllerIsNotResumedIntoWhileTheWorkStands_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("load") << "load";
        QTest::newRow("add") << "add";
        QTest::newRow("delete") << "delete";
    }
    void aDestroyedControllerIsNotResumedIntoWhileTheWorkStands() {
        QFETCH(QString, operation);
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        const auto waitFor = [](QCoro::Task<std::optional<QString>> saving) -> QCoro::Task<> { co_await saving; };
        QCoro::Task<> running = operation == "load" ? m_controller->loadPatients()
                              : operation == "add"  ? waitFor(m_controller->addPatient(newPatient(QStringLiteral("Huda"))))
                                                    : m_controller->deletePatient(QStringLiteral("p1"));
        m_modelTester.reset();
        m_controller.reset();
        gate.reset();
        resultOf(std::move(running));
        QCOMPARE(m_clinic->dump("patients").size(), operation == "load" ? 3 : operation == "add" ? 4 : 2);
    }

private:
    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<PatientsController> m_controller;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
};

QTEST_MAIN(PatientsControllerTest)
#include "tst_PatientsController.moc"
