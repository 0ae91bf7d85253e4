#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/Clock.h"
#include "features/appointments/AppointmentsController.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

namespace {

LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

Appointment stored(const QString& id, const QString& date, const QString& time, const QString& status = "scheduled") {
    return Appointment({.id = id, .patientId = "p1", .patientName = QStringLiteral("Ali"), .date = date, .time = time,
                        .status = status, .createdAt = at("2025-03-01T09:00:00.000")});
}

QStringList idsOf(const QList<Appointment>& appointments) {
    QStringList ids;
    for (const Appointment& appointment : appointments)
        ids.append(appointment.id());
    return ids;
}

// Every state the controller publishes, in order.
class StateRecorder {
public:
    explicit StateRecorder(AppointmentsController& controller) {
        QObject::connect(&controller, &AppointmentsController::stateChanged, &controller,
                         [this, &controller] { states.append(controller.state()); });
    }
    QList<AppointmentsState> states;
};

// Makes the next statement of `kind` on appointments fail with `text`.
void failNext(DatabaseService& database, const QString& kind, const QString& text) {
    resultOf(database.run([=](SQLite::Database& db) {
        db.exec(QStringLiteral("CREATE TRIGGER fail BEFORE %1 ON appointments BEGIN SELECT RAISE(ABORT, '%2'); END")
                    .arg(kind, text)
                    .toStdString());
    }));
}

} // namespace

class AppointmentsControllerTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Clock::setFixed(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
        m_clinic = std::make_unique<ClinicFixture>();
        auto& appointments = m_clinic->database().appointments();
        resultOf(appointments.insertAppointmentRow(stored("a3", "2025-03-08", "09:00").toRow()));
        resultOf(appointments.insertAppointmentRow(stored("a2", "2025-03-07", "14:30").toRow()));
        resultOf(appointments.insertAppointmentRow(stored("a1", "2025-03-07", "08:15").toRow()));
        m_controller = std::make_unique<AppointmentsController>(m_clinic->database());
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
            m_controller->appointmentsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup() {
        m_modelTester.reset();
        m_controller.reset();
        m_clinic.reset();
        Clock::useSystemTime();
    }

    void aNewControllerRemembersTodayAndAllListsEveryDay() {
        QCOMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-07"));
        QVERIFY(!m_controller->isLoading());
        resultOf(m_controller->loadAllAppointments());
        QCOMPARE(idsOf(m_controller->state().appointments), QStringList({"a1", "a2", "a3"}));
        QCOMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-07"));
        QCOMPARE(m_controller->appointmentsModel()->rowCount(), 3);
        QVERIFY(m_controller->listLoaded());
    }

    void aDayFilterRemembersTheDay_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("busy day, earliest first") << "2025-03-07" << QStringList{"a1", "a2"};
        QTest::newRow("day without appointments") << "2025-04-01" << QStringList{};
    }

    void aDayFilterRemembersTheDay() {
        QFETCH(QString, day);
        QFETCH(QStringList, ids);
        StateRecorder recorder(*m_controller);
        resultOf(m_controller->loadAppointments(day));
        QCOMPARE(recorder.states.size(), 2);
        QVERIFY(recorder.states.at(0).isLoading);
        QCOMPARE(recorder.states.at(0).selectedDate, day);
        QCOMPARE(idsOf(recorder.states.at(1).appointments), ids);
        QVERIFY(!recorder.states.at(1).isLoading);
        QCOMPARE(m_controller->selectedDate(), day);
    }

    // Each change: its message (list as before), loading, then the remembered day's
    // list, also when every day was on show.
    void changesPublishMessageThenLoadingThenTheRememberedDay_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("schedule another day") << 0 << "Appointment scheduled" << QStringList{"a3"};
        QTest::newRow("status change") << 1 << "Status updated" << QStringList{"a3"};
        QTest::newRow("delete") << 2 << "Appointment deleted" << QStringList{};
        QTest::newRow("delete an id that is gone") << 3 << "Appointment deleted" << QStringList{"a3"};
    }

    void changesPublishMessageThenLoadingThenTheRememberedDay() {
        QFETCH(int, operation);
        QFETCH(QString, message);
        QFETCH(QStringList, ids);
        resultOf(m_controller->loadAppointments(QStringLiteral("2025-03-08")));
        resultOf(m_controller->loadAllAppointments());
        const QList<Appointment> before = m_controller->state().appointments;
        StateRecorder recorder(*m_controller);
        if (operation == 0)
            resultOf(m_controller->scheduleAppointment({.date = "2025-03-20", .patientId = "p1", .time = "10:00"}));
        else if (operation == 1)
            resultOf(m_controller->changeAppointmentStatus("a3", "completed"));
        else if (operation == 2)
            resultOf(m_controller->deleteAppointment("a3"));
        else
            resultOf(m_controller->deleteAppointment("gone"));
        QCOMPARE(recorder.states.size(), 3);
        QCOMPARE(recorder.states.at(0).successMessage, std::optional<QString>(message));
        QCOMPARE(recorder.states.at(0).appointments, before);
        QVERIFY(!recorder.states.at(0).isLoading);
        QVERIFY(recorder.states.at(1).isLoading);
        QVERIFY(!recorder.states.at(1).successMessage);
        QCOMPARE(idsOf(recorder.states.at(2).appointments), ids);
        QCOMPARE(recorder.states.at(2).selectedDate, QStringLiteral("2025-03-08"));
        if (operation == 1)
            QCOMPARE(recorder.states.at(2).appointments.first().status(), QStringLiteral("completed"));
    }

    void aScheduledAppointmentIsStoredAsReceived() {
        resultOf(m_controller->scheduleAppointment({.date = "2025-03-07",
                                                    .durationMinutes = 45,
                                                    .notes = "",
                                                    .patientId = "p9",
                                                    .patientName = QStringLiteral("سارة"),
                                                    .time = "11:00",
                                                    .type = std::nullopt}));
        // Between 08:15 and 14:30 of the remembered day.
        const Appointment added = m_controller->state().appointments.at(1);
        QCOMPARE(added.patientId(), QStringLiteral("p9"));
        QCOMPARE(added.patientName(), std::optional<QString>(QStringLiteral("سارة")));
        QCOMPARE(added.durationMinutes(), 45);
        QCOMPARE(added.type(), std::nullopt);
        QCOMPARE(added.notes(), std::optional<QString>(QString()));
        QCOMPARE(added.status(), QStringLiteral("scheduled"));
        QCOMPARE(added.createdAt(), at("2025-03-07T10:00:00.000"));
        QCOMPARE(added.id().size(), 36);
    }

    // A failure sets only errorMessage: no reload, list, day and loading as they were.
    // The form's booking hands its failure back to the form instead, which shows it.
    void aFailedChangeSetsOnlyTheErrorMessage_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("schedule") << 0 << "INSERT" << "Failed to schedule appointment: disk full";
        QTest::newRow("status") << 1 << "UPDATE" << "Failed to update status: disk full";
        QTest::newRow("delete") << 2 << "DELETE" << "Failed to delete appointment: disk full";
    }

    void aFailedChangeSetsOnlyTheErrorMessage() {
        QFETCH(int, operation);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        resultOf(m_controller->loadAllAppointments());
        const AppointmentsState before = m_controller->state();
        failNext(m_clinic->database(), kind, "disk full");
        StateRecorder recorder(*m_controller);
        if (operation == 0) {
            QCOMPARE(resultOf(m_controller->scheduleAppointment({.date = "2025-03-07", .patientId = "p1", .time = "10:00"})),
                     std::optional<QString>(message));
            QVERIFY(recorder.states.isEmpty());
            return;
        }
        if (operation == 1)
            resultOf(m_controller->changeAppointmentStatus("a1", "no_show"));
        else
            resultOf(m_controller->deleteAppointment("a1"));
        QCOMPARE(recorder.states.size(), 1);
        AppointmentsState expected = before;
        expected.errorMessage = message;
        QCOMPARE(recorder.states.first(), expected);
    }

    void aFailedReadKeepsTheListAndSaysWhy() {
        resultOf(m_controller->loadAllAppointments());
        resultOf(m_clinic->database().run([](SQLite::Database& db) { db.exec("ALTER TABLE appointments RENAME TO gone"); }));
        resultOf(m_controller->loadAppointments(QStringLiteral("2025-03-08")));
        QCOMPARE(m_controller->errorMessage(), QStringLiteral("no such table: appointments"));
        QCOMPARE(m_controller->appointmentCount(), 3);
        QCOMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-08"));
        QVERIFY(!m_controller->isLoading());
    }

    void aClosedControllerPublishesNothingWhileItsChangeStands() {
        QSignalSpy published(m_controller.get(), &AppointmentsController::stateChanged);
        auto deleting = m_controller->deleteAppointment("a1");
        m_controller->close();
        resultOf(std::move(deleting));
        QCOMPARE(published.count(), 0);
        QCOMPARE(m_clinic->dump("appointments").size(), 2);
    }

    void aDestroyedControllerPublishesNothing() {
        auto deleting = m_controller->deleteAppointment("a1");
        m_modelTester.reset();
        m_controller.reset();
        resultOf(std::move(deleting));
        QCOMPARE(m_clinic->dump("appointments").size(), 2);
    }

    // The day filter's query is answered from the date index, not by reading every row.
    void theDayFilterUsesTheDateIndex() {
        const QString plan = resultOf(m_clinic->database().run([](SQLite::Database& db) {
            SQLite::Statement explain(
                db, "EXPLAIN QUERY PLAN SELECT * FROM appointments WHERE date = ? ORDER BY date ASC, time ASC");
            explain.bind(1, "2025-03-07");
            QStringList steps;
            while (explain.executeStep())
                steps.append(QString::fromUtf8(explain.getColumn(3).getText()));
            return steps.join(u'\n');
        }));
        QVERIFY2(plan.contains(QStringLiteral("USING INDEX idx_appointments_date")), qPrintable(plan));
        QVERIFY2(!plan.contains(QStringLiteral("SCAN appointments")), qPrintable(plan));
    }

    void modelRolesOfACard() {
        resultOf(m_clinic->database().appointments().insertAppointmentRow(
            Appointment({.id = "a0", .patientId = "p1", .date = "2025-03-06", .time = "00:15", .durationMinutes = 45,
                         .type = QStringLiteral("كشف"), .status = "no_show", .createdAt = at("2025-03-01T09:00:00.000")})
                .toRow()));
        resultOf(m_controller->loadAllAppointments());
        const AppointmentListModel& model = *m_controller->appointmentsModel();
        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, AppointmentListModel::PatientNameRole).toString(), QStringLiteral("غير محدد"));
        QCOMPARE(model.data(first, AppointmentListModel::TimeLabelRole).toString(), QStringLiteral("12:15 AM"));
        QCOMPARE(model.data(first, AppointmentListModel::DurationLabelRole).toString(), QStringLiteral("45m"));
        QCOMPARE(model.data(first, AppointmentListModel::TypeRole).toString(), QStringLiteral("كشف"));
        QCOMPARE(model.data(first, AppointmentListModel::StatusLabelRole).toString(), QStringLiteral("NO_SHOW"));
        QCOMPARE(model.data(model.index(1), AppointmentListModel::TypeRole).toString(), QString());
    }

private:
    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<AppointmentsController> m_controller;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
};

QTEST_GUILESS_MAIN(AppointmentsControllerTest)
#include "tst_AppointmentsController.moc"
