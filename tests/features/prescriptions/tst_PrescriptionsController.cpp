#include "data/AsyncWait.h"
#include "data/Appointment.h"
#include "data/ClinicFixture.h"
#include "data/DatabaseGate.h"
#include "data/Patient.h"
#include "features/PageWatch.h"
#include "features/prescriptions/PrescriptionEntry.h"
#include "features/prescriptions/PrescriptionsController.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

namespace {

LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

Row written(const QString& id, const QString& patientId, const QString& patientName, const QString& created) {
    return Prescription({.id = id, .patientId = patientId, .patientName = patientName, .createdAt = at(created)}).toRow();
}

Row patient(const QString& id, const QString& name) {
    return Patient({.id = id, .name = name, .createdAt = at("2025-01-01T08:00:00.000"),
                    .updatedAt = at("2025-01-01T08:00:00.000")})
        .toRow();
}

Prescription prescriptionOf(const QModelIndex& row) {
    return row.data(PrescriptionListModel::PrescriptionRole).value<PrescriptionEntry>().prescription();
}

// A card as the page shows it: the patient's current name (the stored one when the
// patient is gone).
QString cardOf(const QModelIndex& row) {
    return row.data(PrescriptionListModel::PrescriptionRole).value<PrescriptionEntry>().patientName();
}

} // namespace

class PrescriptionsControllerTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_clinic = std::make_unique<ClinicFixture>();
        resultOf(m_clinic->database().prescriptions().insertPrescriptionRow(
            written("r1", "p1", "Ali Hassan", "2025-03-05T15:07:00.000")));
        m_controller = std::make_unique<PrescriptionsController>(m_clinic->database());
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
            m_controller->prescriptions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup() {
        m_modelTester.reset();
        m_controller.reset();
        m_clinic.reset();
    }

    void medicationsThatCannotBeDecodedAreNoneAndNoFailure() {
        m_clinic->execute("INSERT INTO prescriptions (id, patient_id, patient_name, medications, created_at) VALUES "
                          "('bad', 'p1', 'Damaged', '[{\"name\": \"Pan', '2025-03-06T15:07:00.000'),"
                          "('good', 'p2', 'Whole', '[{\"name\":\"Panadol\"}]', '2025-03-06T10:00:00.000')");
        MessagesShown messages;
        resultOf(m_controller->load());
        QCOMPARE(rowsOf(*m_controller->prescriptions(), cardOf), (QStringList{"Damaged", "Whole", "Ali Hassan"}));
        QVERIFY(prescriptionOf(m_controller->prescriptions()->index(0)).medications().isEmpty());
        QCOMPARE(prescriptionOf(m_controller->prescriptions()->index(1)).medications().size(), 1);
        QVERIFY(messages.list.isEmpty());
        QCOMPARE(m_controller->loadError(), QString());
    }

    void deleteSaysSoAndTheListFollows_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("count");
        QTest::newRow("delete") << "r1" << 0;
        QTest::newRow("delete of an id that does not exist") << "nobody" << 1;
    }
    void deleteSaysSoAndTheListFollows() {
        QFETCH(QString, id);
        QFETCH(int, count);
        resultOf(m_clinic->database().prescriptions().insertPrescriptionRow(
            written("r2", "p2", "Mona", "2025-03-06T15:07:00.000")));
        resultOf(m_controller->load());
        QCOMPARE(m_controller->count(), 2);
        MessagesShown messages;
        resultOf(m_controller->deletePrescription(id));
        QCOMPARE(messages.list, QStringList{"Success: Prescription deleted"});
        // Read again whether or not a row went: the store announced a write.
        QTRY_VERIFY(!m_controller->isLoading());
        QCOMPARE(m_controller->count(), count + 1);
    }

    void aFailedDeleteSaysWhyAndLeavesTheList() {
        resultOf(m_controller->load());
        m_clinic->failStatements("DELETE", "prescriptions", "disk on fire");
        ListShown list(*m_controller, cardOf);
        MessagesShown messages;
        resultOf(m_controller->deletePrescription("r1"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(messages.list, QStringList{"Failure: Failed to delete prescription: disk on fire"});
        QVERIFY(list.list.isEmpty());
        QCOMPARE(m_controller->count(), 1);
    }

    void aFailedReadKeepsTheListAndSaysWhy() {
        resultOf(m_controller->load());
        m_clinic->execute("ALTER TABLE prescriptions RENAME TO kept_aside");
        MessagesShown messages;
        resultOf(m_controller->load());
        QVERIFY(!m_controller->isLoading());
        QCOMPARE(m_controller->loadError(), QStringLiteral("no such table: prescriptions"));
        QCOMPARE(messages.list, QStringList{"Failure: no such table: prescriptions"});
        QCOMPARE(m_controller->count(), 1);
    }

    // The list follows the prescriptions and the register (cards show current names),
    // whoever writes them, but not the appointments.
    void followsTheStoresChangesOfThePrescriptionsAndTheRegister_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("a prescription") << "prescriptions" << true << QStringList{"Mona", "Ali Hassan"};
        QTest::newRow("a patient renamed") << "patients" << true << QStringList{"Ali H."};
        QTest::newRow("an appointment") << "appointments" << false << QStringList{"Ali Hassan"};
    }
    void followsTheStoresChangesOfThePrescriptionsAndTheRegister() {
        QFETCH(QString, table);
        QFETCH(bool, reloaded);
        QFETCH(QStringList, cards);
        DatabaseService& store = m_clinic->database();
        resultOf(store.patients().insertPatientRow(patient("p1", "Ali Hassan")));
        resultOf(m_controller->load());
        const bool readAgain = reloadedBy(*m_controller, [&] {
            if (table == "prescriptions")
                resultOf(store.prescriptions().insertPrescriptionRow(written("r2", "p2", "Mona", "2025-03-06T15:07:00.000")));
            else if (table == "patients")
                resultOf(store.patients().updatePatientRow("p1", patient("p1", "Ali H.")));
            else
                resultOf(store.appointments().insertAppointmentRow(
                    Appointment({.id = "a1", .patientId = "p1", .date = "2025-03-09", .time = "10:00",
                                 .createdAt = at("2025-03-07T10:00:00.000")})
                        .toRow()));
        });
        QCOMPARE(readAgain, reloaded);
        QCOMPARE(rowsOf(*m_controller->prescriptions(), cardOf), cards);
    }

    void aClosedControllerPublishesNothingButItsWorkStands() {
        resultOf(m_controller->load());
        ListShown list(*m_controller, cardOf);
        MessagesShown messages;
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        auto deleting = m_controller->deletePrescription("r1");
        m_controller->close();
        gate.reset();
        resultOf(std::move(deleting));
        resultOf(m_clinic->database().prescriptions().insertPrescriptionRow(
            written("r2", "p2", "Mona", "2025-03-06T15:07:00.000")));
        QCoreApplication::sendPostedEvents();
        QVERIFY(list.list.isEmpty());
        QVERIFY(messages.list.isEmpty());
        QCOMPARE(m_controller->count(), 1);
        QCOMPARE(m_clinic->dump("prescriptions").size(), 1);
    }

private:
    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<PrescriptionsController> m_controller;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
};

QTEST_GUILESS_MAIN(PrescriptionsControllerTest)
#include "tst_PrescriptionsController.moc"
