#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "features/prescriptions/PrescriptionsController.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

Medication named(const QString& name) { return Medication({.name = name, .form = QString(), .dosage = QString()}); }

QStringList patientsOf(const QList<Prescription>& prescriptions) {
    QStringList names;
    for (const Prescription& prescription : prescriptions)
        names.append(prescription.patientName().value_or(QString()));
    return names;
}

// Every state the controller publishes from now on, in order.
class StateRecorder {
public:
    explicit StateRecorder(PrescriptionsController& controller) {
        QObject::connect(&controller, &PrescriptionsController::stateChanged, &controller,
                         [this, &controller] { states.append(controller.state()); });
    }
    QList<PrescriptionsState> states;
};

void execute(DatabaseService& database, const QString& sql) {
    resultOf(database.run([sql](SQLite::Database& db) { db.exec(sql.toStdString()); }));
}

} // namespace

class PrescriptionsControllerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionLoadsListAndCatalog();
    void anUnreadableCatalogLeavesTheListLoading();
    void changesPublishMessageThenLoadingThenList_data();
    void changesPublishMessageThenLoadingThenList();
    void quickCreatesStoreTwoNewestFirst();
    void medicationsThatCannotBeDecodedAreNoneAndNoFailure();
    void aFailedChangeSetsOnlyItsMessage_data();
    void aFailedChangeSetsOnlyItsMessage();
    void aFailedReadKeepsTheListAndSaysWhy();
    void aClosedControllerPublishesNothingButItsWorkStands();

private:
    // A controller on the fixture's clinic whose loads have both finished; null when
    // they do not.
    std::unique_ptr<PrescriptionsController> loadedController(const QString& catalogPath);

    std::unique_ptr<ClinicFixture> m_clinic;
    QTemporaryDir m_dir;
    QString m_catalogPath;
};

void PrescriptionsControllerTest::init() {
    m_clinic = std::make_unique<ClinicFixture>();
    m_catalogPath = m_dir.filePath("medicines.json");
    QFile catalog(m_catalogPath);
    QVERIFY(catalog.open(QIODevice::WriteOnly));
    catalog.write(R"([{"brand_name":"Augmentin","generic_name":"Amoxicillin","category":"Antibiotic",)"
                  R"("forms":["Tablet 625mg","Tablet 1g","Suspension 457mg/5ml"]}])");
}

void PrescriptionsControllerTest::cleanup() { m_clinic.reset(); }

std::unique_ptr<PrescriptionsController> PrescriptionsControllerTest::loadedController(const QString& catalogPath) {
    auto controller = std::make_unique<PrescriptionsController>(m_clinic->database(), catalogPath);
    resultOf(controller->loadMedicines());
    if (!QTest::qWaitFor([&] { return controller->listLoaded() && !controller->isLoading(); }, 10000))
        return nullptr;
    return controller;
}

void PrescriptionsControllerTest::constructionLoadsListAndCatalog() {
    auto controller = std::make_unique<PrescriptionsController>(m_clinic->database(), m_catalogPath);
    QAbstractItemModelTester tester(controller->prescriptionsModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(controller->isLoading());
    QTRY_VERIFY(controller->listLoaded() && !controller->isLoading() && !controller->state().medicines.isEmpty());
    QCOMPARE(controller->state().medicines.first().brandName(), QStringLiteral("Augmentin"));
    QCOMPARE(controller->state().medicines.first().forms().size(), 3);
    QCOMPARE(controller->prescriptionCount(), 0);
    QCOMPARE(controller->errorMessage(), QString());
}

void PrescriptionsControllerTest::anUnreadableCatalogLeavesTheListLoading() {
    resultOf(m_clinic->database().prescriptions().insertPrescriptionRow(
        Prescription({.id = "r1", .patientId = "p1", .patientName = QStringLiteral("سارة علي"),
                      .createdAt = *LocalTimestamp::parse(u"2025-03-05T15:07:00")})
            .toRow()));
    auto controller = loadedController(m_dir.filePath("missing.json"));
    QVERIFY(controller);
    QVERIFY(controller->state().medicines.isEmpty());
    QCOMPARE(patientsOf(controller->state().prescriptions), QStringList{"سارة علي"});
    QCOMPARE(controller->errorMessage(), QString());
}

void PrescriptionsControllerTest::changesPublishMessageThenLoadingThenList_data() {
    QTest::addColumn<bool>("creating");
    QTest::addColumn<QString>("deletedId");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("count");
    QTest::newRow("create") << true << QString() << "Prescription created successfully" << 2;
    QTest::newRow("delete") << false << "r1" << "Prescription deleted" << 0;
    QTest::newRow("delete of an id that does not exist") << false << "nobody" << "Prescription deleted" << 1;
}

void PrescriptionsControllerTest::changesPublishMessageThenLoadingThenList() {
    QFETCH(bool, creating);
    QFETCH(QString, deletedId);
    QFETCH(QString, message);
    QFETCH(int, count);
    resultOf(m_clinic->database().prescriptions().insertPrescriptionRow(
        Prescription({.id = "r1", .patientId = "p1", .patientName = QStringLiteral("Ali Hassan"),
                      .createdAt = *LocalTimestamp::parse(u"2025-03-05T15:07:00")})
            .toRow()));
    auto controller = loadedController(m_catalogPath);
    QVERIFY(controller);
    const PrescriptionsState before = controller->state();
    StateRecorder recorder(*controller);

    if (creating) {
        resultOf(controller->createPrescription("Sinusitis", {named("Augmentin"), named("Panadol")}, "Rest",
                                                "p2", QStringLiteral("منى خالد")));
    } else {
        resultOf(controller->deletePrescription(deletedId));
    }

    QCOMPARE(recorder.states.size(), 3);
    QCOMPARE(recorder.states[0].successMessage, std::optional<QString>(message));
    QCOMPARE(recorder.states[0].prescriptions, before.prescriptions);
    QVERIFY(!recorder.states[0].isLoading);
    QVERIFY(recorder.states[1].isLoading);
    QCOMPARE(recorder.states[1].successMessage, std::nullopt);
    QVERIFY(!recorder.states[2].isLoading);
    QCOMPARE(recorder.states[2].successMessage, std::nullopt);
    QCOMPARE(recorder.states[2].prescriptions.size(), count);
    // The reload keeps the catalog.
    QCOMPARE(recorder.states[2].medicines, before.medicines);
    QCOMPARE(controller->prescriptionsModel()->rowCount(), count);
    if (creating) {
        const Prescription& created = recorder.states[2].prescriptions.first();
        QCOMPARE(created.patientId(), QStringLiteral("p2"));
        QCOMPARE(created.patientName(), std::optional<QString>(QStringLiteral("منى خالد")));
        QCOMPARE(created.diagnosis(), std::optional<QString>("Sinusitis"));
        QCOMPARE(created.notes(), std::optional<QString>("Rest"));
        QCOMPARE(created.medications(), (QList<Medication>{named("Augmentin"), named("Panadol")}));
        QCOMPARE(created.id().size(), 36);
    }
}

void PrescriptionsControllerTest::quickCreatesStoreTwoNewestFirst() {
    auto controller = loadedController(m_catalogPath);
    QVERIFY(controller);
    auto first = controller->createPrescription({}, {named("Panadol")}, {}, "p1", "First");
    auto second = controller->createPrescription({}, {named("Brufen")}, {}, "p2", "Second");
    resultOf(std::move(first));
    resultOf(std::move(second));
    const QList<Prescription>& stored = controller->state().prescriptions;
    QCOMPARE(patientsOf(stored), (QStringList{"Second", "First"}));
    QVERIFY(stored[0].id() != stored[1].id());
    QVERIFY(stored[0].createdAt() > stored[1].createdAt());
}

void PrescriptionsControllerTest::medicationsThatCannotBeDecodedAreNoneAndNoFailure() {
    execute(m_clinic->database(),
            "INSERT INTO prescriptions (id, patient_id, patient_name, medications, created_at) VALUES "
            "('bad', 'p1', 'Damaged', '[{\"name\": \"Pan', '2025-03-05T15:07:00.000'),"
            "('good', 'p2', 'Whole', '[{\"name\":\"Panadol\"}]', '2025-03-04T10:00:00.000')");
    auto controller = loadedController(m_catalogPath);
    QVERIFY(controller);
    const QList<Prescription>& listed = controller->state().prescriptions;
    QCOMPARE(patientsOf(listed), (QStringList{"Damaged", "Whole"}));
    QVERIFY(listed[0].medications().isEmpty());
    QCOMPARE(listed[1].medications().size(), 1);
    QCOMPARE(controller->errorMessage(), QString());
    QCOMPARE(controller->loadError(), QString());
}

void PrescriptionsControllerTest::aFailedChangeSetsOnlyItsMessage_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("insert") << "INSERT" << "Failed to create prescription: disk on fire";
    QTest::newRow("delete") << "DELETE" << "Failed to delete prescription: disk on fire";
}

void PrescriptionsControllerTest::aFailedChangeSetsOnlyItsMessage() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    resultOf(m_clinic->database().prescriptions().insertPrescriptionRow(
        Prescription({.id = "r1", .patientId = "p1", .createdAt = *LocalTimestamp::parse(u"2025-03-05T15:07:00")})
            .toRow()));
    auto controller = loadedController(m_catalogPath);
    QVERIFY(controller);
    execute(m_clinic->database(),
            QStringLiteral("CREATE TRIGGER fail BEFORE %1 ON prescriptions BEGIN SELECT RAISE(ABORT, 'disk on fire'); END")
                .arg(kind));
    const PrescriptionsState before = controller->state();
    StateRecorder recorder(*controller);

    // The form's save hands its failure back to the form, which shows it; the page's
    // delete publishes it. Neither reloads.
    if (kind == "INSERT") {
        QCOMPARE(resultOf(controller->createPrescription({}, {named("Panadol")}, {}, "p1", "Ali")),
                 std::optional<QString>(message));
        QVERIFY(recorder.states.isEmpty());
        QCOMPARE(controller->prescriptionCount(), 1);
        return;
    }
    resultOf(controller->deletePrescription("r1"));
    QCOMPARE(recorder.states.size(), 1);
    QCOMPARE(recorder.states[0].errorMessage, std::optional<QString>(message));
    QCOMPARE(recorder.states[0].successMessage, std::nullopt);
    QCOMPARE(recorder.states[0].prescriptions, before.prescriptions);
    QCOMPARE(recorder.states[0].isLoading, before.isLoading);
    QCOMPARE(controller->prescriptionCount(), 1);
}

void PrescriptionsControllerTest::aFailedReadKeepsTheListAndSaysWhy() {
    resultOf(m_clinic->database().prescriptions().insertPrescriptionRow(
        Prescription({.id = "r1", .patientId = "p1", .createdAt = *LocalTimestamp::parse(u"2025-03-05T15:07:00")})
            .toRow()));
    auto controller = loadedController(m_catalogPath);
    QVERIFY(controller);
    execute(m_clinic->database(), "ALTER TABLE prescriptions RENAME TO kept_aside");
    resultOf(controller->loadPrescriptions());
    QVERIFY(!controller->isLoading());
    QCOMPARE(controller->errorMessage(), QStringLiteral("no such table: prescriptions"));
    QCOMPARE(controller->loadError(), controller->errorMessage());
    QCOMPARE(controller->prescriptionCount(), 1);
}

void PrescriptionsControllerTest::aClosedControllerPublishesNothingButItsWorkStands() {
    auto controller = loadedController(m_catalogPath);
    QVERIFY(controller);
    StateRecorder recorder(*controller);
    auto creating = controller->createPrescription({}, {named("Panadol")}, {}, "p1", "Ali");
    controller->close();
    resultOf(std::move(creating));
    QVERIFY(recorder.states.isEmpty());
    QCOMPARE(resultOf(m_clinic->database().prescriptions().queryPrescriptions()).size(), 1);
}

QTEST_GUILESS_MAIN(PrescriptionsControllerTest)
#include "tst_PrescriptionsController.moc"
