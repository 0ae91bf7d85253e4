/*
 * Drives an AppointmentsController against a fixture store whose clock stands at 2025-03-07 10:00
 * and which holds three appointments over two days. A case changes the filter or a record through
 * the controller, or writes to the store behind its back, then compares the ids in the list model,
 * the remembered day, the filter and the messages with what is expected. Futures are waited for
 * with resultOf; where the list follows later through the event loop, the QTRY macros poll for it.
 * Recorders such as ListShown, MessagesShown and QSignalSpy have to exist before the step they
 * observe.
 */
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

// The parse result is dereferenced unchecked, so the text must be a full, valid timestamp such as
// 2025-03-01T09:00:00.000.
LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

// The rows made here carry patient id p1 and their own copy of the name, Ali. No patient p1 is
// registered by init(), so a case that wants the register's name on the cards has to insert that
// patient itself.
Appointment stored(const QString& id, const QString& date, const QString& time, const QString& status = "scheduled") {
    return Appointment({.id = id, .patientId = "p1", .patientName = QStringLiteral("Ali"), .date = date, .time = time,
                        .status = status, .createdAt = at("2025-03-01T09:00:00.000")});
}

// Gives a complete register row; the same helper serves for inserting a patient and for renaming
// one under the same id.
Row patient(const QString& id, const QString& name) {
    return Patient({.id = id, .name = name, .createdAt = at("2025-01-01T08:00:00.000"),
                    .updatedAt = at("2025-01-01T08:00:00.000")})
        .toRow();
}

QString idOf(const QModelIndex& row) { return row.data(AppointmentListModel::IdRole).toString(); }

// Puts the id and the displayed name into one string, such as "a1 Ali H.", so a single list
// comparison checks order and names together.
QString idAndNameOf(const QModelIndex& row) {
    return idOf(row) + u' ' + row.data(AppointmentListModel::PatientNameRole).toString();
}

} // namespace

class AppointmentsControllerTest : public QObject {
    Q_OBJECT

private slots:
    // The clock is fixed before the controller is built, because a new controller takes its
    // remembered day from today's date.
    void init() {
        Clock::setFixed(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
        m_clinic = std::make_unique<ClinicFixture>();
        auto& appointments = m_clinic->database().appointments();
        // The rows go in latest first, so a list reading a1, a2, a3 shows ordering by date and
        // time and not by insertion.
        resultOf(appointments.insertAppointmentRow(stored("a3", "2025-03-08", "09:00").toRow()));
        resultOf(appointments.insertAppointmentRow(stored("a2", "2025-03-07", "14:30").toRow()));
        resultOf(appointments.insertAppointmentRow(stored("a1", "2025-03-07", "08:15").toRow()));
        m_controller = std::make_unique<AppointmentsController>(m_clinic->database());
        // Watches the model through every later change and turns a broken row signal or index into
        // a failure of the running test.
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
            m_controller->appointments(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Tears down in reverse order of dependence: the tester points at the controller's model, and
    // the controller works on the clinic's database. The fixed clock is static state, so it has to
    // be given back here or it would outlast the case.
    void cleanup() {
        m_modelTester.reset();
        m_controller.reset();
        m_clinic.reset();
        Clock::useSystemTime();
    }

    void aNewControllerRemembersTodayAndListsEveryDay() {
        QCOMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-07"));
        QCOMPARE(m_controller->filter(), AppointmentsController::All);
        // Building the controller starts no read: it is neither loading nor loaded until load() is
        // called.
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
        // An entry joins the loading state with the ids listed at that moment. Nothing was loaded
        // before, so the first entry is empty; a1 at 08:15 then comes before a2 at 14:30.
        QTest::newRow("busy day, earliest first") << "2025-03-07" << QStringList{"loading []", "idle [a1, a2]"};
        // A day without rows still goes through both states, which lets a view tell "nothing
        // booked" from "still reading".
        QTest::newRow("day without appointments") << "2025-04-01" << QStringList{"loading []", "idle []"};
    }
    void aDayFilterRemembersTheDay() {
        QFETCH(QString, day);
        QFETCH(QStringList, shown);
        // Created before showDay() so that the loading step is recorded as well as the result.
        ListShown list(*m_controller, idOf);
        resultOf(m_controller->showDay(day));
        QCOMPARE(list.list, shown);
        QCOMPARE(m_controller->selectedDate(), day);
        QCOMPARE(m_controller->selectedDay(), QDate::fromString(day, Qt::ISODate));
        QCOMPARE(m_controller->filter(), AppointmentsController::Day);
        // "All" lists every day again and keeps the day remembered.
        resultOf(m_controller->showAll());
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
        QCOMPARE(m_controller->selectedDate(), day);
    }

    // A status change says so, then shows the appointment's day with its row in sight,
    // whatever was on show; a delete leaves the list on show, without the appointment.
    void changesShowWhereTheyHappened_data() {
        // The first word picks the call and the rest is the appointment id; "filter" and "day" are
        // the state expected afterwards, and a "rowShown" of -1 means that no row is to be brought
        // into sight.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("rowShown");
        // On 2025-03-07 the list is a1, a2, so a2 is expected at row 1.
        QTest::newRow("status") << "status a2" << "Status updated" << QStringList{"a1", "a2"}
                                << int(AppointmentsController::Day) << "2025-03-07" << 1;
        QTest::newRow("status taken back to scheduled") << "scheduled a3" << "Status updated" << QStringList{"a3"}
                                                        << int(AppointmentsController::Day) << "2025-03-08" << 0;
        // The day 2025-03-10 is the one remembered before the delete, which moves neither the day
        // nor the filter.
        QTest::newRow("delete") << "delete a3" << "Appointment deleted" << QStringList{"a1", "a2"}
                                << int(AppointmentsController::All) << "2025-03-10" << -1;
        // Deleting an id that the store doesn't hold counts as a success, since the appointment is
        // gone either way.
        QTest::newRow("delete an id that is gone") << "delete gone" << "Appointment deleted"
                                                   << QStringList{"a1", "a2", "a3"} << int(AppointmentsController::All)
                                                   << "2025-03-10" << -1;
    }
    void changesShowWhereTheyHappened() {
        QFETCH(QString, operation);
        QFETCH(QString, message);
        QFETCH(QStringList, ids);
        QFETCH(int, filter);
        QFETCH(QString, day);
        QFETCH(int, rowShown);
        // Takes everything after the first space: "delete a3" gives "a3".
        const QString id = operation.section(u' ', 1);
        // The row is cancelled directly in the store first, so that going back to scheduled is a
        // real change of status.
        if (operation.startsWith("scheduled"))
            resultOf(m_clinic->database().appointments().updateAppointmentStatus(id, "cancelled"));
        // Remembers a day that is neither today nor the day of an appointment, then returns to
        // every day. A status change therefore has to move both the filter and the day to meet the
        // expectation.
        resultOf(m_controller->showDay(QStringLiteral("2025-03-10")));
        resultOf(m_controller->showAll());
        // Both recorders start after the setup, so they hold only what the operation itself
        // causes.
        MessagesShown messages;
        QSignalSpy shown(m_controller.get(), &AppointmentsController::rowToShow);
        if (operation.startsWith("delete"))
            resultOf(m_controller->deleteAppointment(id));
        else
            // With the day the card knows, and without it (the store says where the row is).
            resultOf(operation.startsWith("status") ? m_controller->changeAppointmentStatus(id, "completed", "2025-03-07")
                                                    : m_controller->changeAppointmentStatus(id, "scheduled"));
        // Comparing the whole list also rules out a second message for the same change.
        QCOMPARE(messages.list, QStringList{"Success: " + message});
        // The list can still be reloading when the operation's future is done, hence the polling.
        // The fetched column "ids" hides the method of that name, so the method is reached through
        // this.
        QTRY_COMPARE(this->ids(), ids);
        QTRY_VERIFY(!m_controller->isLoading());
        QCOMPARE(int(m_controller->filter()), filter);
        QCOMPARE(m_controller->selectedDate(), day);
        QCOMPARE(shown.count(), rowShown < 0 ? 0 : 1);
        // The signalled row is checked against the model too: the appointment at that index must
        // be the changed one, with its new status.
        if (rowShown >= 0) {
            QCOMPARE(shown.first().first().toInt(), rowShown);
            QCOMPARE(m_controller->appointments()->appointmentAt(rowShown)->id(), id);
        }
        if (rowShown >= 0)
            QCOMPARE(m_controller->appointments()->appointmentAt(rowShown)->status(),
                     operation.startsWith("status") ? QStringLiteral("completed") : QStringLiteral("scheduled"));
    }

    // A long day is shown a page at a time and counted after: the row asked for comes
    // into sight once the list holds it.
    void aRowFarDownALongDayIsShownOnceCounted() {
        auto& appointments = m_clinic->database().appointments();
        // Twelve appointments an hour, five minutes apart from 08:00: number 120 falls at 18:00
        // and the last, 129, at 18:45. Times rise with the number, so b120 belongs at row 120.
        for (int i = 0; i < 130; ++i)
            resultOf(appointments.insertAppointmentRow(
                stored(QStringLiteral("b%1").arg(i, 3, 10, QLatin1Char('0')), "2025-03-09",
                       QStringLiteral("%1:%2").arg(8 + i / 12, 2, 10, QLatin1Char('0')).arg(i % 12 * 5, 2, 10, QLatin1Char('0')))
                    .toRow()));
        // Starts from the list of every day, so showAppointment() has to change the day as well as
        // find the row.
        resultOf(m_controller->showAll());
        QSignalSpy shown(m_controller.get(), &AppointmentsController::rowToShow);
        resultOf(m_controller->showAppointment(QStringLiteral("b120"), QStringLiteral("2025-03-09")));
        // The signal may come after the future is done, because the row can lie beyond the page
        // shown first.
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toInt(), 120);
        QCOMPARE(m_controller->count(), 130);
        QCOMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-09"));
    }

    // Today and the later days in time order, a page at a time; the day steps and
    // "Today" move the remembered day and show it.
    void upcomingAndTheDaySteps() {
        // Late on the day before the fixed today, so it must stay out of the upcoming list.
        resultOf(m_clinic->database().appointments().insertAppointmentRow(stored("a0", "2025-03-06", "23:00").toRow()));
        resultOf(m_controller->showUpcoming());
        QCOMPARE(m_controller->filter(), AppointmentsController::Upcoming);
        // a1 at 08:15 is listed although the clock says 10:00: upcoming starts with the whole of
        // today, not with the present moment.
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
        // The steps hand back nothing to wait on here, so their effect is polled. They count from
        // the remembered day: 2025-03-07 plus 1 is the 8th, and minus 2 from there is the 6th.
        m_controller->stepDay(1);
        QTRY_COMPARE(m_controller->selectedDate(), QStringLiteral("2025-03-08"));
        QTRY_COMPARE(ids(), QStringList({"a3"}));
        m_controller->stepDay(-2);
        QTRY_COMPARE(ids(), QStringList({"a0"}));
        // The remembered day is now 2025-03-06, before today, and gives an empty booking day; once
        // loadToday() has moved it to today, that day itself is returned.
        QCOMPARE(m_controller->bookingDay(), QString());
        m_controller->loadToday();
        QTRY_COMPARE(ids(), QStringList({"a1", "a2"}));
        QCOMPARE(m_controller->filter(), AppointmentsController::Day);
        QCOMPARE(m_controller->bookingDay(), QStringLiteral("2025-03-07"));
    }

    // A failure is said; nothing was written, so nothing is read again and the list,
    // every day's, stays on show.
    void aFailedChangeSaysWhyAndLeavesTheList_data() {
        // "kind" is the SQL statement made to fail, and the expected message joins the operation's
        // own wording with the reason handed to the fixture.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("status") << "UPDATE" << "Failed to update status: disk full";
        QTest::newRow("delete") << "DELETE" << "Failed to delete appointment: disk full";
    }
    void aFailedChangeSaysWhyAndLeavesTheList() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        resultOf(m_controller->showAll());
        // Set up after showAll() and limited to one kind of write on appointments, so reading the
        // table keeps working for the load at the end.
        m_clinic->failStatements(kind, "appointments", "disk full");
        ListShown list(*m_controller, idOf);
        MessagesShown messages;
        if (kind == "UPDATE")
            resultOf(m_controller->changeAppointmentStatus("a1", "no_show"));
        else
            resultOf(m_controller->deleteAppointment("a1"));
        // Delivers the events already posted, so a reload queued by the failed change would be
        // recorded before the list is checked for silence.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(messages.list, QStringList{"Failure: " + message});
        QVERIFY(list.list.isEmpty());
        QCOMPARE(m_controller->filter(), AppointmentsController::All);
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
        // The next reload still reads every day.
        resultOf(m_controller->load());
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
    }

    // A book that cannot be read is never taken for an empty one.
    void aFailedReadKeepsTheListAndSaysWhy() {
        resultOf(m_controller->showAll());
        // Taking the table away makes the next read fail with SQLite's own message, which is
        // expected both in loadError() and in the failure shown.
        m_clinic->execute("ALTER TABLE appointments RENAME TO gone");
        MessagesShown messages;
        resultOf(m_controller->showDay(QStringLiteral("2025-03-08")));
        QCOMPARE(m_controller->loadError(), QStringLiteral("no such table: appointments"));
        QCOMPARE(messages.list, QStringList{"Failure: no such table: appointments"});
        // The three rows from showAll() stay although the remembered day has already moved to
        // 2025-03-08.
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
        // The rows of p1 show the register's "Ali Hassan" in place of the "Ali" stored in them.
        // Patient p2 isn't registered, so a4 falls back on the name in its own row.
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
        // Registered before the first read, so the cards start as "Ali Hassan" and the rename has
        // something to change.
        resultOf(store.patients().insertPatientRow(patient("p1", "Ali Hassan")));
        resultOf(m_controller->showAll());
        // The writes go straight to the store and not through the controller, which can therefore
        // learn of them only from the store's notice of a change.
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
        QCOMPARE(m_controller->filter(), AppointmentsController::All);
    }

    // Closing stops what the controller publishes, not the work it has already handed to the
    // store.
    void aClosedControllerPublishesNothingWhileItsChangeStands() {
        resultOf(m_controller->showAll());
        ListShown list(*m_controller, idOf);
        MessagesShown messages;
        // Holds the database back so that the delete is still pending when close() is called;
        // resetting the gate lets it run.
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        auto deleting = m_controller->deleteAppointment("a1");
        m_controller->close();
        gate.reset();
        resultOf(std::move(deleting));
        // A write by someone else, which would make an open controller read its list again.
        resultOf(m_clinic->database().appointments().insertAppointmentRow(stored("a4", "2025-03-09", "10:00").toRow()));
        QCoreApplication::sendPostedEvents();
        QVERIFY(list.list.isEmpty());
        QVERIFY(messages.list.isEmpty());
        // The list still names a1, which the store no longer has, because a closed controller
        // leaves its model as it was.
        QCOMPARE(ids(), QStringList({"a1", "a2", "a3"}));
        // Three seeded rows, less a1, plus a4.
        QCOMPARE(m_clinic->dump("appointments").size(), 3);
    }

    void aDestroyedControllerSaysNothingWhileItsChangeStands() {
        MessagesShown messages;
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        auto deleting = m_controller->deleteAppointment("a1");
        // The tester must go before the controller, whose model it watches.
        m_modelTester.reset();
        m_controller.reset();
        gate.reset();
        // The future outlives the controller that returned it and can still be waited for.
        resultOf(std::move(deleting));
        QVERIFY(messages.list.isEmpty());
        QCOMPARE(m_clinic->dump("appointments").size(), 2);
    }

    // The day filter's query is answered from the date index, not by reading every row.
    void theDayFilterUsesTheDateIndex() {
        // The query is spelled out here, so it has to be kept in step by hand with the one it
        // stands for. The plan is read from the database the fixture set up, with its indexes.
        const QString plan = resultOf(m_clinic->database().run([](SQLite::Database& db) {
            SQLite::Statement explain(db, "EXPLAIN QUERY PLAN SELECT a.id, p.name FROM appointments a "
                                          "LEFT JOIN patients p ON p.id = a.patient_id "
                                          "WHERE a.date = ? ORDER BY a.date ASC, a.time ASC");
            explain.bind(1, "2025-03-07");
            QStringList steps;
            // Column 3 of EXPLAIN QUERY PLAN holds the readable description of a step.
            while (explain.executeStep())
                steps.append(QString::fromUtf8(explain.getColumn(3).getText()));
            return steps.join(u'\n');
        }));
        QVERIFY2(plan.contains(QStringLiteral("USING INDEX idx_appointments_date")), qPrintable(plan));
        // With no SCAN in any step, the joined patients are looked up by key too, not read through
        // for each appointment.
        QVERIFY2(!plan.contains(QStringLiteral("SCAN")), qPrintable(plan));
    }

    // The appointment has no name of its own and p1 isn't registered, so the card shows the
    // placeholder. A time of 00:15 checks the midnight hour, which must read 12 and not 0.
    void modelRolesOfACard() {
        resultOf(m_clinic->database().appointments().insertAppointmentRow(
            Appointment({.id = "a0", .patientId = "p1", .date = "2025-03-06", .time = "00:15", .durationMinutes = 45,
                         .type = QStringLiteral("كشف"), .status = "no_show", .createdAt = at("2025-03-01T09:00:00.000")})
                .toRow()));
        resultOf(m_controller->showAll());
        const AppointmentListModel& model = *m_controller->appointments();
        // a0 has the earliest date, so it is row 0 among every day's appointments, and row 1 is
        // a1, which was stored without a type.
        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, AppointmentListModel::PatientNameRole).toString(), QStringLiteral("غير محدد"));
        QCOMPARE(model.data(first, AppointmentListModel::TimeLabelRole).toString(), QStringLiteral("12:15 AM"));
        QCOMPARE(model.data(first, AppointmentListModel::DurationLabelRole).toString(), QStringLiteral("45m"));
        QCOMPARE(model.data(first, AppointmentListModel::TypeRole).toString(), QStringLiteral("كشف"));
        QCOMPARE(model.data(first, AppointmentListModel::StatusLabelRole).toString(), QStringLiteral("NO_SHOW"));
        QCOMPARE(model.data(model.index(1), AppointmentListModel::TypeRole).toString(), QString());
    }

private:
    // Reads the model as it stands and doesn't wait, so a check made during a reload has to poll
    // it.
    QStringList ids() const { return rowsOf(*m_controller->appointments(), idOf); }

    // Declared in order of dependence; members are destroyed in reverse, so the tester and the
    // controller go before the clinic even without cleanup().
    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<AppointmentsController> m_controller;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
};

QTEST_GUILESS_MAIN(AppointmentsControllerTest)
#include "tst_AppointmentsController.moc"
