#include "AsyncWait.h"
#include "ClinicFixture.h"

#include "data/Clock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "DatabaseGate.h"
#include "data/RowStatements.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <functional>

// The clinic store as every page meets it: what each write announces, what another
// program's commit announces, how long a write waits for another program's lock, and
// the patient names that lists read with their records.
namespace {

using Table = DatabaseService::Table;
using Tables = DatabaseService::Tables;

LocalTimestamp at(const char* text) { return *LocalTimestamp::parse(QString::fromLatin1(text)); }

Row patient(const QString& id, const QString& name) {
    return Patient({.id = id, .name = name, .createdAt = at("2025-01-01T08:00:00"), .updatedAt = at("2025-01-01T08:00:00")})
        .toRow();
}

Row appointment(const QString& id, const QString& patientId, const QString& storedName) {
    return Appointment({.id = id, .patientId = patientId, .patientName = storedName, .date = "2025-03-01",
                        .time = "09:00", .createdAt = at("2025-01-01T08:00:00")})
        .toRow();
}

Row prescription(const QString& id, const QString& patientId, const QString& storedName) {
    return Prescription({.id = id, .patientId = patientId, .patientName = storedName, .createdAt = at("2025-01-01T08:00:00")})
        .toRow();
}

// The store's announcements as the interface thread receives them.
class Announcements : public QObject {
public:
    explicit Announcements(DatabaseService& store) {
        connect(&store, &DatabaseService::changed, this, [this](Tables tables) { received.append(tables); });
    }
    QList<Tables> received;
};

using Operation = std::function<void(DatabaseService&)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

class StoreTest : public QObject {
    Q_OBJECT

private slots:
    void everyWriteAnnouncesTheTablesItTouched_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<Tables>("announced");
        const Tables all = DatabaseService::allTables;
        QTest::newRow("add patient") << Operation([](DatabaseService& s) { resultOf(s.patients().insertPatientRow(patient("p9", "Huda"))); })
                                     << Tables(Table::Patients);
        QTest::newRow("edit patient") << Operation([](DatabaseService& s) { resultOf(s.patients().updatePatientRow("p1", patient("p1", "Ali H."))); })
                                      << Tables(Table::Patients);
        QTest::newRow("delete patient with records")
            << Operation([](DatabaseService& s) { resultOf(s.patients().deletePatientWithRecords("p1")); }) << all;
        QTest::newRow("book") << Operation([](DatabaseService& s) { resultOf(s.appointments().insertAppointmentRow(appointment("a9", "p1", "Ali"))); })
                              << Tables(Table::Appointments);
        QTest::newRow("status") << Operation([](DatabaseService& s) { resultOf(s.appointments().updateAppointmentStatus("a1", "completed")); })
                                << Tables(Table::Appointments);
        QTest::newRow("delete appointment") << Operation([](DatabaseService& s) { resultOf(s.appointments().deleteAppointmentRow("a1")); })
                                            << Tables(Table::Appointments);
        QTest::newRow("write prescription")
            << Operation([](DatabaseService& s) { resultOf(s.prescriptions().insertPrescriptionRow(prescription("r9", "p1", "Ali"))); })
            << Tables(Table::Prescriptions);
        QTest::newRow("delete prescription") << Operation([](DatabaseService& s) { resultOf(s.prescriptions().deletePrescriptionRow("r1")); })
                                             << Tables(Table::Prescriptions);
        QTest::newRow("delete all data") << Operation([](DatabaseService& s) { resultOf(s.clearAllData()); }) << all;
        QTest::newRow("restore") << Operation([](DatabaseService& s) {
            resultOf(s.backup().replaceAllTables(QJsonObject{{"patients", QJsonArray{}}}));
        }) << all;
        // Reads and failed writes change nothing, and say nothing.
        QTest::newRow("reads") << Operation([](DatabaseService& s) {
            resultOf(s.patients().queryPatients());
            resultOf(s.appointments().queryAppointments());
            resultOf(s.statistics().dashboardCounts());
        }) << Tables();
        QTest::newRow("failed write") << Operation([](DatabaseService& s) {
            QVERIFY(!failureOf([&] { resultOf(s.patients().insertPatientRow(patient("p1", "Same id"))); }).isEmpty());
        }) << Tables();
    }
    void everyWriteAnnouncesTheTablesItTouched() {
        QFETCH(Operation, operation);
        QFETCH(Tables, announced);
        ClinicFixture clinic;
        DatabaseService& store = clinic.database();
        resultOf(store.patients().insertPatientRow(patient("p1", "Ali")));
        resultOf(store.appointments().insertAppointmentRow(appointment("a1", "p1", "Ali")));
        resultOf(store.prescriptions().insertPrescriptionRow(prescription("r1", "p1", "Ali")));
        QCoreApplication::processEvents();
        Announcements announcements(store);
        operation(store);
        // A marker write after the operation: everything announced before it has arrived
        // once the marker has.
        resultOf(store.patients().insertPatientRow(patient("marker", "Marker")));
        QTRY_VERIFY(!announcements.received.isEmpty() && announcements.received.last() == Tables(Table::Patients));
        announcements.received.removeLast();
        const QList<Tables> expected = announced ? QList<Tables>{announced} : QList<Tables>{};
        QCOMPARE(announcements.received, expected);
    }

    // Another program's commit (a second window, a restore from the command line) is
    // noticed without anything being written here, and announced for every table.
    void anotherProgramsCommitIsAnnounced() {
        ClinicFixture clinic;
        DatabaseService& store = clinic.database();
        resultOf(store.patients().queryPatients());
        Announcements announcements(store);
        SQLite::Database other(clinic.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        // The search index's triggers need the program's folding functions.
        PatientRepository::prepareConnection(other.getHandle());
        other.exec("INSERT INTO patients (id, name, created_at, updated_at) VALUES ('p2', 'Sara', '2025-01-02T08:00:00', '2025-01-02T08:00:00')");
        QTRY_COMPARE_WITH_TIMEOUT(announcements.received, QList<Tables>{DatabaseService::allTables}, 10000);
        QCOMPARE(resultOf(store.patients().queryPatients()).list.size(), 1);
    }

    // A count over the whole register gives way to whatever is asked after it, so a
    // page's next keystroke never waits for it; asked alone, it answers.
    void aYieldingCountGivesWayToTheNextOperation() {
        ClinicFixture clinic;
        DatabaseService& store = clinic.database();
        resultOf(store.write(Table::Patients, [](SQLite::Database& db) {
            SQLite::Transaction transaction(db);
            for (int i = 0; i < 5000; ++i)
                RowStatements::insertRow(db, QStringLiteral("patients"), patient(QStringLiteral("p%1").arg(i), "Ali"));
            transaction.commit();
        }));
        // Both are waiting when the count starts, whatever the machine's speed.
        DatabaseGate gate(store);
        QFuture<qsizetype> counting = store.patients().countPatients("a");
        QFuture<int> next = store.run([](SQLite::Database&) { return 7; });
        gate.release();
        QVERIFY_THROWS_EXCEPTION(DatabaseService::Interrupted, counting.waitForFinished());
        QCOMPARE(resultOf(next), 7);
        QCOMPARE(resultOf(store.patients().countPatients("a")), 5000);
        // A read that does not yield is never cut short.
        QFuture<Records<Patient>> reading = store.patients().queryPatients("a");
        QCOMPARE(resultOf(store.run([](SQLite::Database&) { return 7; })), 7);
        QCOMPARE(resultOf(reading).list.size(), 5000);
    }

    // A write meets a lock another program holds for a moment (a backup being written):
    // it waits for the lock instead of failing at once.
    void aWriteWaitsForABriefLock() {
        ClinicFixture clinic;
        DatabaseService& store = clinic.database();
        resultOf(store.patients().queryPatients());
        auto other = std::make_unique<SQLite::Database>(clinic.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        other->exec("BEGIN EXCLUSIVE");
        QFuture<qint64> adding = store.patients().insertPatientRow(patient("p1", "Ali"));
        QTimer::singleShot(500, [&other] { other.reset(); });
        QTRY_VERIFY_WITH_TIMEOUT(adding.isFinished(), 10000);
        QCOMPARE(failureOf([&] { resultOf(adding); }), QString());
        QCOMPARE(clinic.dump("patients").size(), 1);
    }

    // Lists read an appointment's or a prescription's patient by the register; the name
    // copied when it was written stands in only when the patient is gone.
    void listsShowThePatientsCurrentName() {
        ClinicFixture clinic;
        DatabaseService& store = clinic.database();
        resultOf(store.patients().insertPatientRow(patient("p1", "Mona Khalid")));
        resultOf(store.appointments().insertAppointmentRow(appointment("a1", "p1", "Mona")));
        resultOf(store.appointments().insertAppointmentRow(appointment("a2", "gone", "Omar Saeed")));
        resultOf(store.prescriptions().insertPrescriptionRow(prescription("r1", "p1", "Mona")));
        resultOf(store.prescriptions().insertPrescriptionRow(prescription("r2", "gone", "Omar Saeed")));
        Clock::setFixed(QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
        const auto names = [](const auto& records) {
            QStringList list;
            for (const auto& record : records.list)
                list.append(record.patientName().value_or(QString()));
            return list;
        };
        QCOMPARE(names(resultOf(store.appointments().queryAppointments())), QStringList({"Mona Khalid", "Omar Saeed"}));
        QCOMPARE(names(resultOf(store.statistics().todayAppointments())), QStringList({"Mona Khalid", "Omar Saeed"}));
        QCOMPARE(names(resultOf(store.prescriptions().queryPrescriptions())), QStringList({"Omar Saeed", "Mona Khalid"}));
        QCOMPARE(resultOf(store.prescriptions().queryPrescriptionById("r1"))->patientName(),
                 std::optional<QString>("Mona Khalid"));
        Clock::useSystemTime();
        // The stored copies stay as they were written, for the backup file.
        QVERIFY(clinic.dump("appointments").first().contains("'Mona'"));
    }

    // A row that is not a record is left out and named: where it stood, its id, why.
    void unreadableRowsAreNamed() {
        ClinicFixture clinic;
        DatabaseService& store = clinic.database();
        resultOf(store.patients().insertPatientRow(patient("p1", "Ali")));
        clinic.execute("INSERT INTO patients (id, name, created_at, updated_at) VALUES (7, 'Broken', 'not a time', '2025')");
        const Records<Patient> read = resultOf(store.patients().queryPatients());
        QCOMPARE(read.list.size(), 1);
        QCOMPARE(read.unreadable.size(), 1);
        QCOMPARE(read.unreadable.first().id, QVariant(qint64(7)));
        QVERIFY(!read.unreadable.first().reason.isEmpty());
        QCOMPARE(read.skippedMessage("patient"), std::optional<QString>("1 patient record could not be read"));
    }
};

QTEST_MAIN(StoreTest)
#include "tst_store.moc"
