#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/Clock.h"
#include "data/DatabaseGate.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "features/PageWatch.h"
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

Row patient(const QString& id, const QString& name) {
    return Patient({.id = id, .name = name, .createdAt = at("2025-01-01T08:00:00.000"),
                    .updatedAt = at("2025-01-01T08:00:00.000")})
        .toRow();
}

QString idOf(const QModelIndex& row) { return row.data(AppointmentListModel::IdRole).toString(); }

QString idAndNameOf(const QModelIndex& row) {
    return idOf(row) + u' ' + row.data(AppointmentListModel::PatientNameRole).toString();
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
            m_controller->appointments(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup() {
        m_modelTester.reset();
        m_controller.reset();
        m_clinic.reset();
        Clock::useSystemTime();
    }

    void aNewControllerRemembersTodayAndListsEveryDay() {
        QCOMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-07"));
        QVERIFY(m_controller->showingAll());
        QVERIFY(!m_controller->isLoading());
        QVERIFY(!m_controller->hasLoaded());
        resultOf(m_controller->load());
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
        QCOMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-07"));
        QVERIFY(m_controller->hasLoaded());
    }

    void aDayFilterRemembersTheDay_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("busy day, earliest first") << "2025-03-07" << QStringList{"loading []", "idle [a1, a2]"};
        QTest::newRow("day without appointments") << "2025-04-01" << QStringList{"loading []", "idle []"};
    }
    void aDayFilterRemembersTheDay() {
        QFETCH(QString, day);
        QFETCH(QStringList, shown);
        ListShown list(*m_controller, idOf);
        resultOf(m_controller->showDay(day));
        QCOMPARE(list.list, shown);
        QCOMPARE(m_controller->selectedDate(), day);
        QCOMPARE(m_controller->selectedDay(), QDate::fromString(day, Qt::ISODate));
        QVERIFY(!m_controller->showingAll());
        // "All" lists every day again and keeps the day remembered.
        resultOf(m_controller->showAll());
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
        QCOMPARE(m_controller->selectedDate(), day);
    }

    // The page's own changes say so, then show the remembered day's list, also when
    // every day was on show.
    void changesShowTheRememberedDayAfterThem_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("status change") << "status" << "Status updated" << QStringList{"a3"};
        QTest::newRow("delete") << "delete" << "Appointment deleted" << QStringList{};
        QTest::newRow("delete an id that is gone") << "delete gone" << "Appointment deleted" << QStringList{"a3"};
    }
    void changesShowTheRememberedDayAfterThem() {
        QFETCH(QString, operation);
        QFETCH(QString, message);
        QFETCH(QStringList, ids);
        resultOf(m_controller->showDay(QStringLiteral("2025-03-08")));
        resultOf(m_controller->showAll());
        MessagesShown messages;
        if (operation == "status")
            resultOf(m_controller->changeAppointmentStatus("a3", "completed"));
        else
            resultOf(m_controller->deleteAppointment(operation == "delete" ? "a3" : "gone"));
        QCOMPARE(messages.list, QStringList{"Success: " + message});
        QTRY_COMPARE(this->ids(), ids);
        QTRY_VERIFY(!m_controller->isLoading());
        QCOMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-08"));
        QVERIFY(!m_controller->showingAll());
        if (operation == "status")
            QCOMPARE(m_controller->appointments()->appointmentAt(0)->status(), QStringLiteral("completed"));
    }

    // A failure is said; nothing was written, so nothing is read again and the list,
    // every day's, stays on show.
    void aFailedChangeSaysWhyAndLeavesTheList_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("status") << "UPDATE" << "Failed to update status: disk full";
        QTest::newRow("delete") << "DELETE" << "Failed to delete appointment: disk full";
    }
    void aFailedChangeSaysWhyAndLeavesTheList() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        resultOf(m_controller->showAll());
        m_clinic->failStatements(kind, "appointments", "disk full");
        ListShown list(*m_controller, idOf);
        MessagesShown messages;
        if (kind == "UPDATE")
            resultOf(m_controller->changeAppointmentStatus("a1", "no_show"));
        else
            resultOf(m_controller->deleteAppointment("a1"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(messages.list, QStringList{"Failure: " + message});
        QVERIFY(list.list.isEmpty());
        QVERIFY(m_controller->showingAll());
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
        // The next reload still reads every day.
        resultOf(m_controller->load());
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
    }

    // A book that cannot be read is never taken for an empty one.
    void aFailedReadKeepsTheListAndSaysWhy() {
        resultOf(m_controller->showAll());
        m_clinic->execute("ALTER TABLE appointments RENAME TO gone");
        MessagesShown messages;
        resultOf(m_controller->showDay(QStringLiteral("2025-03-08")));
        QCOMPARE(m_controller->loadError(), QStringLiteral("no such table: appointments"));
        QCOMPARE(messages.list, QStringList{"Failure: no such table: appointments"});
        QCOMPARE(m_controller->count(), 3);
        QCOMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-08"));
        QVERIFY(!m_controller->isLoading());
    }

    // A card shows the patient's current name; the book follows the register and the
    // appointments, whoever writes them, but not the prescriptions.
    void followsTheStoresChangesOfTheBookAndTheRegister_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("an appointment") << "appointments" << true
                                        << QStringList{"a1 Ali Hassan", "a2 Ali Hassan", "a3 Ali Hassan", "a4 Mona"};
        QTest::newRow("a patient renamed") << "patients" << true
                                           << QStringList{"a1 Ali H.", "a2 Ali H.", "a3 Ali H."};
        QTest::newRow("a prescription") << "prescriptions" << false
                                        << QStringList{"a1 Ali Hassan", "a2 Ali Hassan", "a3 Ali Hassan"};
    }
    void followsTheStoresChangesOfTheBookAndTheRegister() {
        QFETCH(QString, written);
        QFETCH(bool, reloaded);
        QFETCH(QStringList, cards);
        DatabaseService& store = m_clinic->database();
        resultOf(store.patients().insertPatientRow(patient("p1", "Ali Hassan")));
        resultOf(m_controller->showAll());
        const bool readAgain = reloadedBy(*m_controller, [&] {
            if (written == "appointments")
                resultOf(store.appointments().insertAppointmentRow(
                    Appointment({.id = "a4", .patientId = "p2", .patientName = QStringLiteral("Mona"), .date = "2025-03-09",
                                 .time = "10:00", .createdAt = at("2025-03-07T10:00:00.000")})
                        .toRow()));
            else if (written == "patients")
                resultOf(store.patients().updatePatientRow("p1", patient("p1", "Ali H.")));
            else
                resultOf(store.prescriptions().insertPrescriptionRow(
                    Prescription({.id = "r1", .patientId = "p1", .createdAt = at("2025-03-07T10:00:00.000")}).toRow()));
        });
        QCOMPARE(readAgain, reloaded);
        QCOMPARE(rowsOf(*m_controller->appointments(), idAndNameOf), cards);
        QVERIFY(m_controller->showingAll());
    }

    void aClosedControllerPublishesNothingWhileItsChangeStands() {
        resultOf(m_controller->showAll());
        ListShown list(*m_controller, idOf);
        MessagesShown messages;
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        auto deleting = m_controller->deleteAppointment("a1");
        m_controller->close();
        gate.reset();
        resultOf(std::move(deleting));
        resultOf(m_clinic->database().appointments().insertAppointmentRow(stored("a4", "2025-03-09", "10:00").toRow()));
        QCoreApplication::sendPostedEvents();
        QVERIFY(list.list.isEmpty());
        QVERIFY(messages.list.isEmpty());
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
        QCOMPARE(m_clinic->dump("appointments").size(), 3);
    }

    void aDestroyedControllerSaysNothingWhileItsChangeStands() {
        MessagesShown messages;
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        auto deleting = m_controller->deleteAppointment("a1");
        m_modelTester.reset();
        m_controller.reset();
        gate.reset();
        resultOf(std::move(deleting));
        QVERIFY(messages.list.isEmpty());
        QCOMPARE(m_clinic->dump("appointments").size(), 2);
    }

    // The day filter's query is answered from the date index, not by reading every row.
    void theDayFilterUsesTheDateIndex() {
        const QString plan = resultOf(m_clinic->database().run([](SQLite::Database& db) {
            SQLite::Statement explain(db, "EXPLAIN QUERY PLAN SELECT a.id, p.name FROM appointments a "
                                          "LEFT JOIN patients p ON p.id = a.patient_id "
                                          "WHERE a.date = ? ORDER BY a.date ASC, a.time ASC");
            explain.bind(1, "2025-03-07");
            QStringList steps;
            while (explain.executeStep())
                steps.append(QString::fromUtf8(explain.getColumn(3).getText()));
            return steps.join(u'\n');
        }));
        QVERIFY2(plan.contains(QStringLiteral("USING INDEX idx_appointments_date")), qPrintable(plan));
        QVERIFY2(!plan.contains(QStringLiteral("SCAN")), qPrintable(plan));
    }

    void modelRolesOfACard() {
        resultOf(m_clinic->database().appointments().insertAppointmentRow(
            Appointment({.id = "a0", .patientId = "p1", .date = "2025-03-06", .time = "00:15", .durationMinutes = 45,
                         .type = QStringLiteral("كشف"), .status = "no_show", .createdAt = at("2025-03-01T09:00:00.000")})
                .toRow()));
        resultOf(m_controller->showAll());
        const AppointmentListModel& model = *m_controller->appointments();
        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, AppointmentListModel::PatientNameRole).toString(), QStringLiteral("غير محدد"));
        QCOMPARE(model.data(first, AppointmentListModel::TimeLabelRole).toString(), QStringLiteral("12:15 AM"));
        QCOMPARE(model.data(first, AppointmentListModel::DurationLabelRole).toString(), QStringLiteral("45m"));
        QCOMPARE(model.data(first, AppointmentListModel::TypeRole).toString(), QStringLiteral("كشف"));
        QCOMPARE(model.data(first, AppointmentListModel::StatusLabelRole).toString(), QStringLiteral("NO_SHOW"));
        QCOMPARE(model.data(model.index(1), AppointmentListModel::TypeRole).toString(), QString());
    }

private:
    QStringList ids() const { return rowsOf(*m_controller->appointments(), idOf); }

    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<AppointmentsController> m_controller;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
};

QTEST_GUILESS_MAIN(AppointmentsControllerTest)
#include "tst_AppointmentsController.moc"
