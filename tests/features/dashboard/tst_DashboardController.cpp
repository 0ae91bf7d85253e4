#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/Appointment.h"
#include "data/Clock.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "features/dashboard/DashboardController.h"
#include "features/dashboard/TodayAppointmentEntry.h"
#include "features/patients/PatientEntry.h"

#include <QtTest>

#include <SQLiteCpp/Database.h>

namespace {

LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

Row patient(const QString& id, const QString& created) {
    return Patient({.id = id, .name = id, .createdAt = at(created), .updatedAt = at(created)}).toRow();
}

Row appointment(const QString& id, const QString& time, const QString& status, std::optional<QString> name = {},
                std::optional<QString> type = {}) {
    return Appointment({.id = id, .patientId = "p1", .patientName = std::move(name), .date = "2025-03-15",
                        .time = time, .type = std::move(type), .status = status,
                        .createdAt = at("2025-03-10T08:00:00.000")})
        .toRow();
}

QStringList recentNames(const DashboardController& controller) {
    QStringList names;
    for (const QVariant& entry : controller.recentPatients())
        names.append(entry.value<PatientEntry>().name());
    return names;
}

} // namespace

class DashboardControllerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(10, 0))); }
    void cleanup() { Clock::useSystemTime(); }

    void emptyClinicIsFourZerosAndNoRows() {
        ClinicFixture clinic;
        DashboardController controller(clinic.database());
        QVERIFY(controller.isLoading());
        resultOf(controller.loadDashboard());
        QVERIFY(!controller.isLoading());
        QVERIFY(controller.loadedOnce());
        QCOMPARE(controller.state().counts, DashboardCounts{});
        QVERIFY(controller.recentPatients().isEmpty());
        QVERIFY(controller.todayAppointmentList().isEmpty());
        QCOMPARE(controller.loadError(), QString());
        QCOMPARE(controller.today(), QDate(2025, 3, 15));
    }

    void countersAndTheFiveNewestPatients() {
        ClinicFixture clinic;
        DatabaseService& database = clinic.database();
        for (int day = 1; day <= 7; ++day)
            resultOf(database.patients().insertPatientRow(patient(QStringLiteral("p%1").arg(day), QStringLiteral("2025-03-0%1T09:00:00.000").arg(day))));
        resultOf(database.appointments().insertAppointmentRow(appointment("a1", "11:00", "scheduled")));
        resultOf(database.prescriptions().insertPrescriptionRow(
            Prescription({.id = "rx1", .patientId = "p1", .createdAt = at("2025-03-02T08:00:00.000")}).toRow()));
        DashboardController controller(clinic.database());
        resultOf(controller.loadDashboard());
        QCOMPARE(controller.state().counts, (DashboardCounts{.totalPatients = 7, .todayAppointments = 1,
                                                             .monthlyPrescriptions = 1, .monthlyAppointments = 1}));
        QCOMPARE(recentNames(controller), QStringList({"p7", "p6", "p5", "p4", "p3"}));
    }

    void todaysAppointments_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<std::optional<QString>>("type");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownType");
        QTest::addColumn<QString>("chip");
        
        QTest::newRow("no-show") << "no_show" << std::optional<QString>("Ali") << std::optional<QString>("متابعة")
                                          << "Ali" << "متابعة" << "NO_SHOW";
        QTest::newRow("no name or type: the fixed Arabic fallbacks")
            << "completed" << std::optional<QString>() << std::optional<QString>() << "مريض غير محدد" << "كشف"
            << "COMPLETED";
        QTest::newRow("empty texts read as none")
            << "cancelled" << std::optional<QString>("") << std::optional<QString>("") << "مريض غير محدد" << "كشف"
            << "CANCELLED";
        QTest::newRow("scheduled") << "scheduled" << std::optional<QString>("سارة") << std::optional<QString>("Checkup")
                                           << "سارة" << "Checkup" << "SCHEDULED";
        QTest::newRow("a status this program never writes") << "postponed" << std::optional<QString>("Ali") << std::optional<QString>("X")
                                                   << "Ali" << "X" << "POSTPONED";
    }
    void todaysAppointments() {
        QFETCH(QString, status);
        QFETCH(std::optional<QString>, name);
        QFETCH(std::optional<QString>, type);
        QFETCH(QString, shownName);
        QFETCH(QString, shownType);
        QFETCH(QString, chip);
        ClinicFixture clinic;
        resultOf(clinic.database().appointments().insertAppointmentRow(appointment("a1", "14:30", status, name, type)));
        DashboardController controller(clinic.database());
        resultOf(controller.loadDashboard());
        QCOMPARE(controller.todayAppointmentList().size(), 1);
        const auto entry = controller.todayAppointmentList().constFirst().value<TodayAppointmentEntry>();
        QCOMPARE(entry.patientName(), shownName);
        QCOMPARE(entry.type(), shownType);
        QCOMPARE(entry.statusText(), chip);
        QCOMPARE(entry.status(), status);
        QCOMPARE(entry.timeLabel(), QStringLiteral("2:30 PM"));
    }

    // A failed reload keeps what is on screen and says why.
    void failedLoadKeepsTheFiguresAndSaysWhy() {
        ClinicFixture clinic;
        resultOf(clinic.database().patients().insertPatientRow(patient("p1", "2025-03-01T09:00:00.000")));
        DashboardController controller(clinic.database());
        resultOf(controller.loadDashboard());
        SQLite::Database lock(clinic.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lock.exec("BEGIN EXCLUSIVE");
        QStringList errors;
        connect(&controller, &DashboardController::stateChanged, [&] {
            if (!controller.errorMessage().isEmpty())
                errors.append(controller.errorMessage());
        });
        resultOf(controller.loadDashboard());
        QCOMPARE(errors, QStringList({"database is locked"}));
        QCOMPARE(controller.loadError(), QStringLiteral("database is locked"));
        QVERIFY(!controller.isLoading());
        QCOMPARE(controller.totalPatients(), 1);
        QCOMPARE(recentNames(controller), QStringList({"p1"}));
    }
};

QTEST_GUILESS_MAIN(DashboardControllerTest)
#include "tst_DashboardController.moc"
