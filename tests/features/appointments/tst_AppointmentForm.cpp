/*
 * Books, edits and refuses appointments through the form and its editor, then compares what
 * reached the database, the message bar and a page standing alongside. A fixed clock makes "today"
 * and the next quarter hour predictable, so it is set before the database and the page are built
 * for a test. A save refuses bad values at once, but looks for overlaps and stores asynchronously.
 * That is why the tests attach their signal spies before saving and then wait with the QTRY
 * macros, which keep the event loop running. Data-driven tests pair a function ending in _data
 * with the one that fetches its columns.
 */
#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/Clock.h"
#include "features/PageWatch.h"
#include "features/appointments/AppointmentEditor.h"
#include "features/appointments/AppointmentForm.h"
#include "features/appointments/AppointmentsController.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The parse result is dereferenced without a check, so the text must be a well-formed timestamp
// such as 2025-03-01T09:00:00.000.
LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

// The patient's id and name derive from the appointment id: "x" gives patient "px" named "Patient
// x", the name the overlap note is later expected to show. The creation time is fixed in the past,
// so an edit that overwrote it would show up.
Appointment booked(const QString& id, const QString& date, const QString& time, qint64 minutes,
                   const QString& status = QStringLiteral("scheduled")) {
    return Appointment({.id = id, .patientId = "p" + id, .patientName = "Patient " + id, .date = date, .time = time,
                        .durationMinutes = minutes, .status = status, .createdAt = at("2025-03-01T09:00:00.000")});
}

} // namespace

// The booking form, and the editor it saves through. An appointments page stands
// beside them, as in the window: it follows every booking by itself.
class AppointmentFormTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // At 09:05:42 the next quarter hour is 09:15. The odd 42 seconds let a test tell a
        // creation time kept to the second from one cut to the minute.
        Clock::setFixed(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 42)));
        m_clinic = std::make_unique<ClinicFixture>(QMap<QString, QString>{{"locale", "en"}});
        m_page = std::make_unique<AppointmentsController>(m_clinic->database());
        // With no day filter the page counts bookings of other days too, such as the one for
        // 2025-03-09 made straight through the editor. The load must finish before a test begins
        // to count rows.
        resultOf(m_page->showAll());
    }

    void cleanup() {
        // The page was built on the fixture's database, so it has to go first.
        m_page.reset();
        m_clinic.reset();
        // The fixed time is set through a static call and would otherwise outlive this test.
        Clock::useSystemTime();
    }

    // Only the patient chosen: today at the next quarter hour, 30 minutes, no type, empty notes.
    void thePatientAloneBooksTodayAtTheNextQuarterHour() {
        AppointmentForm form(m_clinic->database());
        MessagesShown messages;
        // Index 1 is the 30-minute choice, as the stored duration below confirms; -1 stands for no
        // type chosen.
        QCOMPARE(form.durationIndex(), 1);
        QCOMPARE(form.typeIndex(), -1);
        form.choosePatient("p1", "Ali Hassan", "Ali Hassan (0100)");
        QSignalSpy saved(&form, &AppointmentForm::saved);
        form.save();
        // The form waits for the booking to be stored before it lets the dialog close.
        QVERIFY(form.saving());
        // Waiting here runs the event loop, without which the asynchronous store could not report
        // back.
        QTRY_COMPARE(saved.count(), 1);
        QVERIFY(!form.saving());
        QCOMPARE(messages.list, QStringList{"Success: Appointment scheduled"});
        // The page learns of the booking by its own route, not through the form's signal, so its
        // count needs a wait of its own.
        QTRY_COMPARE(m_page->count(), 1);
        const Appointment booked = *m_page->appointments()->appointmentAt(0);
        QCOMPARE(booked.date(), QStringLiteral("2025-03-07"));
        QCOMPARE(booked.time(), QStringLiteral("09:15"));
        QCOMPARE(booked.durationMinutes(), 30);
        QCOMPARE(booked.type(), std::nullopt);
        // Notes left empty are stored as an empty text, while a type not chosen is stored as no
        // value. The two must not be confused when reading the row back.
        QCOMPARE(booked.notes(), std::optional<QString>(QString()));
        // The name stored is the second argument of choosePatient; the third, with the number in
        // brackets, does not end up in the booking.
        QCOMPARE(booked.patientName(), std::optional<QString>(QStringLiteral("Ali Hassan")));
        QCOMPARE(booked.status(), QStringLiteral("scheduled"));
        QCOMPARE(booked.createdAt(), *LocalTimestamp::parse(u"2025-03-07T09:05:42.000"));
        QCOMPARE(booked.id().size(), 36);
    }

    void everyFieldAsChosen() {
        AppointmentForm form(m_clinic->database());
        form.choosePatient("p1", "سارة علي", "سارة علي");
        // Date and time are typed in Arabic-Indic digits, the time with the Arabic afternoon mark.
        // They must be stored as plain 2025-03-07 and 14:30, the form that the other rows use.
        form.setProperty("date", QStringLiteral("٢٠٢٥-٠٣-٠٧"));
        form.setProperty("time", QStringLiteral("٢:٣٠ م"));
        // Blanks and line breaks around the notes are trimmed on saving; those between the words
        // stay.
        form.setProperty("notes", QStringLiteral("  bring the old results \n"));
        // The indexes are positions in the form's lists: type 5 is the laboratory test and
        // duration 4 is 90 minutes. Reordering either list changes what these calls book.
        form.chooseType(5);
        form.chooseDuration(4);
        form.save();
        QTRY_COMPARE(m_page->count(), 1);
        const Appointment booked = *m_page->appointments()->appointmentAt(0);
        QCOMPARE(booked.date(), QStringLiteral("2025-03-07"));
        QCOMPARE(booked.time(), QStringLiteral("14:30"));
        QCOMPARE(booked.type(), std::optional<QString>(QStringLiteral("تحليل مختبري")));
        QCOMPARE(booked.durationMinutes(), 90);
        QCOMPARE(booked.notes(), std::optional<QString>(QStringLiteral("bring the old results")));
        // A duration cleared is 30 minutes again; a type cleared is none.
        form.chooseDuration(-1);
        form.chooseType(-1);
        QCOMPARE(form.durationIndex(), 1);
        QCOMPARE(form.typeIndex(), -1);
    }

    void saveRefusesWhatCannotBeBooked_data() {
        QTest::addColumn<QString>("patientId");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("refused");
        QTest::newRow("no patient") << "" << "2025-03-07" << "10:00" << "patient";
        // A date of blanks counts as missing, not as invalid, so the user is asked for one instead
        // of being told it is wrong.
        QTest::newRow("no date") << "p1" << " " << "10:00" << "dateMissing";
        // Today is 2025-03-07 by the fixed clock, so this is yesterday.
        QTest::newRow("a day before today") << "p1" << "2025-03-06" << "10:00" << "dateInvalid";
        // Five years from today is 2030-03-07; this is one day beyond it.
        QTest::newRow("more than five years ahead") << "p1" << "2030-03-08" << "10:00" << "dateInvalid";
        QTest::newRow("not a date") << "p1" << "2025-02-30" << "10:00" << "dateInvalid";
        QTest::newRow("no time") << "p1" << "2025-03-07" << "" << "time";
        // An hour of 13 contradicts the PM mark, so the time is refused and not read as 13:30.
        QTest::newRow("not a time") << "p1" << "2025-03-07" << "13:30 PM" << "timeInvalid";
    }
    void saveRefusesWhatCannotBeBooked() {
        QFETCH(QString, patientId);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, refused);
        AppointmentForm form(m_clinic->database());
        // Without an id the name is left empty too, as in a form where no patient was picked.
        form.choosePatient(patientId, patientId.isEmpty() ? QString() : QStringLiteral("Ali"), QString());
        form.setProperty("date", date);
        form.setProperty("time", time);
        QSignalSpy saved(&form, &AppointmentForm::saved);
        form.save();
        // No event loop runs between the save and this check: a refusal has to be settled inside
        // save itself, leaving the form not saving.
        QCOMPARE(saved.count(), 0);
        QVERIFY(!form.saving());
        // The five flags are compared in every row, so a refusal must raise its own flag and leave
        // the other four down. A missing date, for example, must not be reported as invalid as
        // well.
        QCOMPARE(form.patientMissing(), refused == "patient");
        QCOMPARE(form.dateMissing(), refused == "dateMissing");
        QCOMPARE(form.dateInvalid(), refused == "dateInvalid");
        QCOMPARE(form.timeMissing(), refused == "time");
        QCOMPARE(form.timeInvalid(), refused == "timeInvalid");
        // Read behind any write the save could have asked for.
        QCOMPARE(m_clinic->dump("appointments").size(), 0);
    }

    // The failure goes back to the form, which keeps every value; the bar stays quiet.
    void aFailedBookingIsHandedBackToTheForm() {
        // Inserts into this table now fail with the given text, which must come back to the user
        // at the end of the form's failure message.
        m_clinic->failStatements("INSERT", "appointments", "disk full");
        AppointmentForm form(m_clinic->database());
        MessagesShown messages;
        form.choosePatient("p1", "Ali Hassan", "Ali Hassan (0100)");
        form.setProperty("notes", QStringLiteral("fasting"));
        QSignalSpy saved(&form, &AppointmentForm::saved);
        form.save();
        // The failure arrives asynchronously, so the form is checked for having left its saving
        // state only after the text has appeared.
        QTRY_COMPARE(form.saveFailure(), QStringLiteral("Failed to schedule appointment: disk full"));
        QVERIFY(!form.saving());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(form.patientId(), QStringLiteral("p1"));
        QCOMPARE(form.property("notes").toString(), QStringLiteral("fasting"));
        QVERIFY(messages.list.isEmpty());
        QCOMPARE(m_clinic->dump("appointments").size(), 0);
    }

    // The editor stores what it is given; a patient not in the register keeps the name
    // given with the booking.
    void theEditorStoresTheBookingAsReceived() {
        MessagesShown messages;
        // The editor hands back an optional failure text: no value means the booking was stored.
        // No patient p9 was added to the database, so the name can only come from the booking
        // itself.
        const std::optional<QString> failure = resultOf(AppointmentEditor(m_clinic->database())
                                                            .schedule({.date = "2025-03-09",
                                                                       .durationMinutes = 45,
                                                                       .notes = "",
                                                                       .patientId = "p9",
                                                                       .patientName = QStringLiteral("سارة"),
                                                                       .time = "11:00",
                                                                       .type = std::nullopt}));
        QCOMPARE(failure, std::nullopt);
        QCOMPARE(messages.list, QStringList{"Success: Appointment scheduled"});
        // The page follows a booking made without any form, so the notice of a change does not
        // depend on the form.
        QTRY_COMPARE(m_page->count(), 1);
        const Appointment added = *m_page->appointments()->appointmentAt(0);
        QCOMPARE(added.patientId(), QStringLiteral("p9"));
        QCOMPARE(added.patientName(), std::optional<QString>(QStringLiteral("سارة")));
        QCOMPARE(added.date(), QStringLiteral("2025-03-09"));
        QCOMPARE(added.durationMinutes(), 45);
        QCOMPARE(added.type(), std::nullopt);
        QCOMPARE(added.notes(), std::optional<QString>(QString()));
    }

    // A new appointment starts at the quarter hour after the current minute (the
    // picker's marks), tomorrow late in the evening; on the day on screen when it
    // can be booked. A change of any value is a change to ask about on closing.
    void aNewAppointmentStartsAtTheNextQuarterHour_data() {
        // An empty startOn means that no day is on screen. Dates are expected in ISO form, but
        // times as the form displays them, on a 12-hour clock.
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("startOn");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("between marks") << QDateTime(QDate(2025, 3, 7), QTime(9, 5, 42)) << "" << "2025-03-07" << "9:15 AM";
        // A time exactly on a mark moves on to the following one: 10:00 gives 10:15, never 10:00
        // itself.
        QTest::newRow("on a mark") << QDateTime(QDate(2025, 3, 7), QTime(10, 0)) << "" << "2025-03-07" << "10:15 AM";
        // The quarter hour after 23:50 is midnight, which belongs to the next day, so the date has
        // to move along with the time.
        QTest::newRow("late evening") << QDateTime(QDate(2025, 3, 7), QTime(23, 50)) << "" << "2025-03-08" << "12:00 AM";
        QTest::newRow("the day on screen") << QDateTime(QDate(2025, 3, 7), QTime(9, 5)) << "2025-03-12" << "2025-03-12"
                                           << "9:15 AM";
        QTest::newRow("a day on screen that is past") << QDateTime(QDate(2025, 3, 7), QTime(9, 5)) << "2025-03-06"
                                                      << "2025-03-07" << "9:15 AM";
    }
    void aNewAppointmentStartsAtTheNextQuarterHour() {
        QFETCH(QDateTime, now);
        QFETCH(QString, startOn);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // This replaces the time set in init and must come before the form is built and started.
        Clock::setFixed(now);
        AppointmentForm form(m_clinic->database());
        form.startOn(startOn);
        QCOMPARE(form.date(), date);
        QCOMPARE(form.time(), time);
        QVERIFY(!form.hasChanges());
        // Extra blanks before the same time do not count as a change.
        form.setTime(QStringLiteral("  ") + time);
        QVERIFY(!form.hasChanges());
        form.chooseDuration(0);
        QVERIFY(form.hasChanges());
        // Clearing the duration brings back the default of 30 minutes, and the form is unchanged
        // again. Changes are thus judged against the starting values, not by whether a field was
        // ever touched.
        form.chooseDuration(-1);
        QVERIFY(!form.hasChanges());
        form.setProperty("notes", QStringLiteral("x"));
        QVERIFY(form.hasChanges());
    }

    // A scheduled appointment in the way, of the same day or running over midnight, is
    // named; one that ends as the other starts, or that is cancelled, a no-show or
    // completed, is not; an edited appointment is not in its own way.
    void theOverlapCheck_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("except");
        QTest::addColumn<QString>("overlap");
        // The last column holds the id of the appointment expected in the way, empty for none. The
        // ids refer to the rows inserted by the test function; "x" runs from 09:00 to 09:30.
        QTest::newRow("same start") << "2025-03-08" << "09:00" << 30 << "" << "x";
        QTest::newRow("inside") << "2025-03-08" << "09:10" << 15 << "" << "x";
        // 08:45 plus 60 minutes ends at 09:45, just as "y" starts, so only "x" is in the way.
        QTest::newRow("around") << "2025-03-08" << "08:45" << 60 << "" << "x";
        // 09:30 to 09:45 fills the gap between "x" and "y" exactly; touching at either end is no
        // overlap.
        QTest::newRow("back to back after") << "2025-03-08" << "09:30" << 15 << "" << "";
        QTest::newRow("back to back before") << "2025-03-08" << "08:30" << 30 << "" << "";
        QTest::newRow("cancelled") << "2025-03-08" << "10:15" << 15 << "" << "";
        QTest::newRow("no show") << "2025-03-08" << "11:00" << 30 << "" << "";
        QTest::newRow("completed") << "2025-03-08" << "14:00" << 30 << "" << "";
        QTest::newRow("another day") << "2025-03-10" << "09:00" << 30 << "" << "";
        // "l" starts at 23:30 on the 7th and lasts 60 minutes, to 00:30 on the 8th. A search of
        // the 8th alone would miss it.
        QTest::newRow("the evening before runs past midnight") << "2025-03-08" << "00:15" << 15 << "" << "l";
        QTest::newRow("after the evening before ends") << "2025-03-08" << "00:30" << 15 << "" << "";
        // 23:50 plus 30 minutes reaches 00:20 on the 9th, past the start of "m" at 00:10, so the
        // following day has to be searched too.
        QTest::newRow("a late booking runs into the next morning") << "2025-03-08" << "23:50" << 30 << "" << "m";
        QTest::newRow("a late booking ending at midnight") << "2025-03-08" << "23:30" << 30 << "" << "";
        QTest::newRow("itself, edited") << "2025-03-08" << "09:00" << 30 << "x" << "";
        // 08:50 to 10:20 meets both "x" at 09:00 and "y" at 09:45; the one that starts first is
        // named.
        QTest::newRow("two in the way: the earlier") << "2025-03-08" << "08:50" << 90 << "" << "x";
        QTest::newRow("a status of none reads as scheduled") << "2025-03-08" << "16:10" << 15 << "" << "z";
    }
    void theOverlapCheck() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(int, minutes);
        QFETCH(QString, except);
        QFETCH(QString, overlap);
        // The rows go straight into the table, so they can overlap one another without the form's
        // check stepping in.
        auto& appointments = m_clinic->database().appointments();
        for (const Appointment& appointment :
             {booked("x", "2025-03-08", "09:00", 30), booked("c", "2025-03-08", "10:00", 60, "cancelled"),
              booked("n", "2025-03-08", "11:00", 30, "no_show"), booked("k", "2025-03-08", "14:00", 30, "completed"),
              booked("y", "2025-03-08", "09:45", 30), booked("l", "2025-03-07", "23:30", 60),
              booked("m", "2025-03-09", "00:10", 30), booked("z", "2025-03-08", "16:00", 30)})
            resultOf(appointments.insertAppointmentRow(appointment.toRow()));
        // The helper gives every row a status, so the missing one has to be written with SQL
        // afterwards.
        m_clinic->execute("UPDATE appointments SET status = NULL WHERE id = 'z'");
        const std::optional<Appointment> found = resultOf(AppointmentEditor(m_clinic->database())
                                                              .findOverlap({.date = date, .durationMinutes = minutes,
                                                                            .patientId = "p", .time = time},
                                                                           except));
        QCOMPARE(found ? found->id() : QString(), overlap);
    }

    // The first save names the appointment in the way and books nothing; the second
    // books. A change of the time forgets the note, and the next save looks again.
    void anOverlapIsNamedThenBookedAnyway() {
        // Occupies 14:00 to 15:00. Both times tried below, 14:30 and 14:45, fall inside it with
        // the default 30 minutes.
        resultOf(m_clinic->database().appointments().insertAppointmentRow(booked("x", "2025-03-07", "14:00", 60).toRow()));
        AppointmentForm form(m_clinic->database());
        form.choosePatient("p1", "Ali Hassan", "Ali Hassan");
        form.setTime(QStringLiteral("2:30 PM"));
        QSignalSpy saved(&form, &AppointmentForm::saved);
        form.save();
        // The search for overlaps is asynchronous; once it has found one, the form must stop
        // saving and wait for the user's decision.
        QTRY_VERIFY(form.overlapping());
        QVERIFY(!form.saving());
        QCOMPARE(form.overlapPatient(), QStringLiteral("Patient x"));
        QCOMPARE(form.overlapTime(), QStringLiteral("2:00 PM"));
        QCOMPARE(saved.count(), 0);
        // The new time still collides, so the next save proves that a fresh search was made: had
        // the earlier warning counted as consent, it would have booked at once.
        form.setTime(QStringLiteral("14:45"));
        QVERIFY(!form.overlapping());
        form.save();
        QTRY_VERIFY(form.overlapping());
        // Nothing has changed since the warning, so this save goes through. The table then holds
        // the old appointment and the new one.
        form.save();
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(m_clinic->dump("appointments").size(), 2);
    }

    // Booked for another day than the one on screen, the page shows that day with the
    // new appointment brought into sight.
    void theBookShowsTheDayOfWhatWasBooked() {
        resultOf(m_clinic->database().appointments().insertAppointmentRow(booked("x", "2025-03-09", "08:00", 30).toRow()));
        // The page has to stand on another day first, or showing the booked day would prove
        // nothing.
        resultOf(m_page->showDay(QStringLiteral("2025-03-07")));
        AppointmentForm form(m_clinic->database());
        form.choosePatient("p1", "Ali Hassan", "Ali Hassan");
        form.setDate(QStringLiteral("2025-03-09"));
        form.setTime(QStringLiteral("11:00"));
        QSignalSpy saved(&form, &AppointmentForm::saved);
        form.save();
        QTRY_COMPARE(saved.count(), 1);
        // Attached after the booking and before showAppointment, so signals sent earlier are not
        // counted.
        QSignalSpy shown(m_page.get(), &AppointmentsController::rowToShow);
        QCOMPARE(form.savedDate(), QStringLiteral("2025-03-09"));
        resultOf(m_page->showAppointment(form.savedId(), form.savedDate()));
        QCOMPARE(m_page->selectedDate(), QStringLiteral("2025-03-09"));
        QCOMPARE(m_page->filter(), AppointmentsController::Day);
        QTRY_COMPARE(shown.count(), 1);
        // The signal carries a row number. It is turned back into an appointment, which proves
        // that the row belongs to the new booking and not to the one at 08:00.
        QCOMPARE(m_page->appointments()->appointmentAt(shown.first().first().toInt())->id(), form.savedId());
        QCOMPARE(m_page->count(), 2);
    }

    // Editing rewrites the patient, day, time, duration, type and notes; the status and
    // the creation time stay. One deleted meanwhile is a failure, not an update of nothing.
    void anEditKeepsTheStatusAndTheCreationTime() {
        // The day is already past and the status is not the default, so an edit that reset either
        // would be noticed.
        const Appointment stored = booked("x", "2025-03-05", "09:00", 30, "no_show");
        resultOf(m_clinic->database().appointments().insertAppointmentRow(stored.toRow()));
        AppointmentForm form(m_clinic->database());
        form.edit(AppointmentEntry(stored));
        QVERIFY(form.editing());
        QCOMPARE(form.date(), QStringLiteral("2025-03-05"));
        QCOMPARE(form.time(), QStringLiteral("9:00 AM"));
        QVERIFY(!form.hasChanges());
        // Its own past day is kept; another past day is refused as past.
        QVERIFY(!form.dateInPast());
        form.setDate(QStringLiteral("2025-03-06"));
        // The past date is flagged as soon as it is set; dateInvalid follows only once a save is
        // refused.
        QVERIFY(form.dateInPast());
        form.save();
        QVERIFY(form.dateInvalid());
        form.choosePatient("p2", "Mona", "Mona");
        form.setDate(QStringLiteral("2025-03-10"));
        form.setTime(QStringLiteral("4:45 pm"));
        // Index 3 is 60 minutes and type 1 the follow-up visit, as the stored row below shows.
        form.chooseDuration(3);
        form.chooseType(1);
        form.setProperty("notes", QStringLiteral(" fasting "));
        MessagesShown messages;
        QSignalSpy saved(&form, &AppointmentForm::saved);
        form.save();
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(form.savedId(), QStringLiteral("x"));
        QCOMPARE(messages.list, QStringList{"Success: Appointment updated"});
        // The whole row is compared, so a column changed by accident fails the test. The time has
        // become 16:45 and the notes are trimmed, while no_show and the creation time are as
        // inserted.
        QCOMPARE(m_clinic->dump("appointments"),
                 QStringList{"'x','p2','Mona','2025-03-10','16:45',60,'متابعة','no_show','fasting',"
                             "'2025-03-01T09:00:00.000'"});
        // The row disappears behind the form's back while it is still editing "x". The next save
        // must report that, and the count of saved signals must stay at 1.
        m_clinic->execute("DELETE FROM appointments");
        form.save();
        QTRY_COMPARE(form.saveFailure(),
                     QStringLiteral("Failed to update appointment: the appointment is no longer in the records"));
        QCOMPARE(saved.count(), 1);
    }

private:
    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<AppointmentsController> m_page;
};

// Runs with a core application only, without a GUI, so the tests can exercise the form's logic but
// no widgets or windows.
QTEST_GUILESS_MAIN(AppointmentFormTest)
#include "tst_AppointmentForm.moc"
