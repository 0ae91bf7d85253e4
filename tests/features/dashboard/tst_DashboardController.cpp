/*
 * Loads DashboardController from a clinic database created anew in each test, with the clock held
 * at 10:00 on 15 March 2025, so that "today" and "this month" are known. The helpers at the top
 * build the rows to insert and gather the counters and names to compare. A test inserts its rows,
 * loads, and compares figures, lists, error text and messages. The later tests change or damage
 * the store around a load, to see what stays on screen, what is followed without being asked, and
 * what a closed controller still does.
 */
#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/Appointment.h"
#include "data/Clock.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "features/PageWatch.h"
#include "features/dashboard/DashboardController.h"
#include "features/dashboard/TodayAppointmentEntry.h"
#include "features/patients/PatientEntry.h"

#include <QtTest>

namespace {

// The parsed value is taken without a check, so the text has to be a full timestamp such as
// 2025-03-10T08:00:00.000.
LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

// The id doubles as the name, so the lists from recentNames() can be read as ids.
Row patient(const QString& id, const QString& created) {
    return Patient({.id = id, .name = id, .createdAt = at(created), .updatedAt = at(created)}).toRow();
}

Row appointment(const QString& id, const QString& time, const QString& status, std::optional<QString> name = {},
                std::optional<QString> type = {}) {
    // The date is that of the fixed clock, so each such appointment counts both for today and for
    // the month.
    return Appointment({.id = id, .patientId = "p1", .patientName = std::move(name), .date = "2025-03-15",
                        .time = time, .type = std::move(type), .status = status,
                        .createdAt = at("2025-03-10T08:00:00.000")})
        .toRow();
}

// Keeps the order of the controller, so a comparison also checks that the newest comes first.
QStringList recentNames(const DashboardController& controller) {
    QStringList names;
    for (const QVariant& entry : controller.recentPatients())
        names.append(entry.value<PatientEntry>().name());
    return names;
}

// The order matters to every expected list: patients, today's appointments, the month's
// prescriptions, the month's appointments.
QList<qint64> countersOf(const DashboardController& controller) {
    return {controller.totalPatients(), controller.todayAppointments(), controller.monthlyPrescriptions(),
            controller.monthlyAppointments()};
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
        // Before the first load the zeros mean nothing yet; hasLoaded() is what tells them from
        // the zeros of an empty clinic.
        QVERIFY(!controller.hasLoaded());
        resultOf(controller.load());
        QVERIFY(!controller.isLoading());
        QVERIFY(controller.hasLoaded());
        QCOMPARE(countersOf(controller), (QList<qint64>{0, 0, 0, 0}));
        QVERIFY(controller.recentPatients().isEmpty());
        QVERIFY(controller.todayAppointmentList().isEmpty());
        QCOMPARE(controller.loadError(), QString());
        QCOMPARE(controller.today(), QDate(2025, 3, 15));
    }

    void countersAndTheFiveNewestPatients() {
        ClinicFixture clinic;
        DatabaseService& database = clinic.database();
        // Created on 1 to 7 March, so p7 is the newest. The list stops at five and drops p2 and
        // p1, while the counter still gives 7.
        for (int day = 1; day <= 7; ++day)
            resultOf(database.patients().insertPatientRow(patient(QStringLiteral("p%1").arg(day), QStringLiteral("2025-03-0%1T09:00:00.000").arg(day))));
        resultOf(database.appointments().insertAppointmentRow(appointment("a1", "11:00", "scheduled")));
        resultOf(database.prescriptions().insertPrescriptionRow(
            Prescription({.id = "rx1", .patientId = "p1", .createdAt = at("2025-03-02T08:00:00.000")}).toRow()));
        DashboardController controller(clinic.database());
        resultOf(controller.load());
        // The single appointment is counted twice, once for today and once for the month.
        QCOMPARE(countersOf(controller), (QList<qint64>{7, 1, 1, 1}));
        QCOMPARE(recentNames(controller), QStringList({"p7", "p6", "p5", "p4", "p3"}));
    }

    // The first three columns go into the stored row, the last three are what the entry must show
    // for it.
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
        // The chip is the stored status in capitals, so an unknown status is still shown and not
        // dropped.
        QTest::newRow("a status this program never writes")
            << "postponed" << std::optional<QString>("Ali") << std::optional<QString>("X") << "Ali" << "X" << "POSTPONED";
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
        resultOf(controller.load());
        QCOMPARE(controller.todayAppointmentList().size(), 1);
        const auto entry = controller.todayAppointmentList().constFirst().value<TodayAppointmentEntry>();
        QCOMPARE(entry.patientName(), shownName);
        QCOMPARE(entry.type(), shownType);
        QCOMPARE(entry.statusText(), chip);
        // The entry keeps the status as stored beside the chip text made from it.
        QCOMPARE(entry.status(), status);
        // The stored 14:30 is shown on the twelve-hour clock.
        QCOMPARE(entry.timeLabel(), QStringLiteral("2:30 PM"));
    }

    // A failed reload keeps what is on screen and says why: zeros are never taken for
    // facts.
    void failedLoadKeepsTheFiguresAndSaysWhy() {
        ClinicFixture clinic;
        resultOf(clinic.database().patients().insertPatientRow(patient("p1", "2025-03-01T09:00:00.000")));
        DashboardController controller(clinic.database());
        resultOf(controller.load());
        // Takes the table away under the controller, so that the next load fails with the message
        // of SQLite itself.
        clinic.execute("ALTER TABLE appointments RENAME TO gone");
        MessagesShown messages;
        resultOf(controller.load());
        QCOMPARE(messages.list, QStringList({"Failure: no such table: appointments"}));
        QCOMPARE(controller.loadError(), QStringLiteral("no such table: appointments"));
        QVERIFY(!controller.isLoading());
        // These are the figures of the first load; the failed one must not have replaced them, not
        // even with the patients it could still read.
        QCOMPARE(controller.totalPatients(), 1);
        QCOMPARE(recentNames(controller), QStringList({"p1"}));
    }

    // A damaged patient is left out of the newest five, and said.
    void anUnreadableRowIsLeftOutAndCounted() {
        ClinicFixture clinic;
        resultOf(clinic.database().patients().insertPatientRow(patient("p1", "2025-03-01T09:00:00.000")));
        // Raw SQL gets a row in that the Patient type would not produce: 'now' is no timestamp.
        // Created a day after p1, it would head the list if it could be read.
        clinic.execute("INSERT INTO patients (id, name, created_at, updated_at) "
                       "VALUES ('p2', 'p2', '2025-03-02T09:00:00.000', 'now')");
        DashboardController controller(clinic.database());
        MessagesShown messages;
        resultOf(controller.load());
        QCOMPARE(messages.list, QStringList({"Failure: 1 record could not be read"}));
        // One bad row does not make the load a failure, so it is told in a message and the error
        // text stays empty.
        QCOMPARE(controller.loadError(), QString());
        QCOMPARE(recentNames(controller), QStringList({"p1"}));
        // The counter includes the unreadable row, so it may be higher than the number of patients
        // that can be listed.
        QCOMPARE(controller.totalPatients(), 2);
    }

    // Every table is on the dashboard: a record saved anywhere (a page, a form, the
    // dashboard's own dialogs) shows without a reload by hand.
    void followsEveryTableOfTheStore_data() {
        QTest::addColumn<QString>("table");
        // In the order of countersOf(); an appointment today moves the second and the fourth
        // figure.
        QTest::addColumn<QList<qint64>>("counters");
        QTest::newRow("a patient") << "patients" << QList<qint64>{1, 0, 0, 0};
        QTest::newRow("an appointment today") << "appointments" << QList<qint64>{0, 1, 0, 1};
        QTest::newRow("a prescription this month") << "prescriptions" << QList<qint64>{0, 0, 1, 0};
    }
    void followsEveryTableOfTheStore() {
        QFETCH(QString, table);
        QFETCH(QList<qint64>, counters);
        ClinicFixture clinic;
        DatabaseService& store = clinic.database();
        DashboardController controller(store);
        resultOf(controller.load());
        // The test calls no load() after the insert: the controller has to notice the changed
        // table by itself.
        QVERIFY(reloadedBy(controller, [&] {
            if (table == "patients")
                resultOf(store.patients().insertPatientRow(patient("p1", "2025-03-01T09:00:00.000")));
            else if (table == "appointments")
                resultOf(store.appointments().insertAppointmentRow(appointment("a1", "11:00", "scheduled")));
            else
                resultOf(store.prescriptions().insertPrescriptionRow(
                    Prescription({.id = "rx1", .patientId = "p1", .createdAt = at("2025-03-02T08:00:00.000")}).toRow()));
        }));
        QCOMPARE(countersOf(controller), counters);
    }

    void aClosedDashboardPublishesNothing() {
        ClinicFixture clinic;
        DashboardController controller(clinic.database());
        resultOf(controller.load());
        // The spies are made after the first load, so they record only what happens once the
        // controller is closed.
        QSignalSpy loads(&controller, &LoadingController::loadingChanged);
        QSignalSpy figures(&controller, &DashboardController::figuresChanged);
        controller.close();
        // Both ways to new figures are tried after closing: a direct load, and a change in a table
        // that the controller followed.
        resultOf(controller.load());
        resultOf(clinic.database().patients().insertPatientRow(patient("p1", "2025-03-01T09:00:00.000")));
        // Delivers what the insert may have queued, so that the spies are not empty merely because
        // the event loop never ran.
        QCoreApplication::sendPostedEvents();
        QVERIFY(loads.isEmpty());
        QVERIFY(figures.isEmpty());
        // Still the 0 of the first load, although the table now holds a patient.
        QCOMPARE(controller.totalPatients(), 0);
    }
};

QTEST_GUILESS_MAIN(DashboardControllerTest)
#include "tst_DashboardController.moc"
