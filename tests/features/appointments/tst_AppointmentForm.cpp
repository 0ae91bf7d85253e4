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

// The booking form, and the editor it saves through. An appointments page stands
// beside them, as in the window: it follows every booking by itself.
class AppointmentFormTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Clock::setFixed(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 42)));
        m_clinic = std::make_unique<ClinicFixture>();
        m_page = std::make_unique<AppointmentsController>(m_clinic->database());
        resultOf(m_page->showAll());
    }

    void cleanup() {
        m_page.reset();
        m_clinic.reset();
        Clock::useSystemTime();
    }

    // Only the patient chosen: today at the current minute, 30 minutes, no type, empty notes.
    void thePatientAloneBooksTodayAtTheCurrentMinute() {
        AppointmentForm form(m_clinic->database());
        MessagesShown messages;
        QCOMPARE(form.durationIndex(), 1);
        QCOMPARE(form.typeIndex(), -1);
        form.choosePatient("p1", "Ali Hassan", "Ali Hassan (0100)");
        QSignalSpy saved(&form, &AppointmentForm::saved);
        form.save();
        // The form waits for the booking to be stored before it lets the dialog close.
        QVERIFY(form.saving());
        QTRY_COMPARE(saved.count(), 1);
        QVERIFY(!form.saving());
        QCOMPARE(messages.list, QStringList{"Success: Appointment scheduled"});
        QTRY_COMPARE(m_page->count(), 1);
        const Appointment booked = *m_page->appointments()->appointmentAt(0);
        QCOMPARE(booked.date(), QStringLiteral("2025-03-07"));
        QCOMPARE(booked.time(), QStringLiteral("09:05"));
        QCOMPARE(booked.durationMinutes(), 30);
        QCOMPARE(booked.type(), std::nullopt);
        QCOMPARE(booked.notes(), std::optional<QString>(QString()));
        QCOMPARE(booked.patientName(), std::optional<QString>(QStringLiteral("Ali Hassan")));
        QCOMPARE(booked.status(), QStringLiteral("scheduled"));
        QCOMPARE(booked.createdAt(), *LocalTimestamp::parse(u"2025-03-07T09:05:42.000"));
        QCOMPARE(booked.id().size(), 36);
    }

    void everyFieldAsChosen() {
        AppointmentForm form(m_clinic->database());
        form.choosePatient("p1", "سارة علي", "سارة علي");
        form.setProperty("date", QStringLiteral("٢٠٢٥-٠٣-٠٧"));
        form.setProperty("time", QStringLiteral("14:30"));
        form.setProperty("notes", QStringLiteral("  bring the old results \n"));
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
        QTest::newRow("no date") << "p1" << " " << "10:00" << "dateMissing";
        QTest::newRow("a day before today") << "p1" << "2025-03-06" << "10:00" << "dateInvalid";
        QTest::newRow("more than five years ahead") << "p1" << "2030-03-08" << "10:00" << "dateInvalid";
        QTest::newRow("not a date") << "p1" << "2025-02-30" << "10:00" << "dateInvalid";
        QTest::newRow("no time") << "p1" << "2025-03-07" << "" << "time";
    }
    void saveRefusesWhatCannotBeBooked() {
        QFETCH(QString, patientId);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, refused);
        AppointmentForm form(m_clinic->database());
        form.choosePatient(patientId, patientId.isEmpty() ? QString() : QStringLiteral("Ali"), QString());
        form.setProperty("date", date);
        form.setProperty("time", time);
        QSignalSpy saved(&form, &AppointmentForm::saved);
        form.save();
        QCOMPARE(saved.count(), 0);
        QVERIFY(!form.saving());
        QCOMPARE(form.patientMissing(), refused == "patient");
        QCOMPARE(form.dateMissing(), refused == "dateMissing");
        QCOMPARE(form.dateInvalid(), refused == "dateInvalid");
        QCOMPARE(form.timeMissing(), refused == "time");
        // Read behind any write the save could have asked for.
        QCOMPARE(m_clinic->dump("appointments").size(), 0);
    }

    // The failure goes back to the form, which keeps every value; the bar stays quiet.
    void aFailedBookingIsHandedBackToTheForm() {
        m_clinic->failStatements("INSERT", "appointments", "disk full");
        AppointmentForm form(m_clinic->database());
        MessagesShown messages;
        form.choosePatient("p1", "Ali Hassan", "Ali Hassan (0100)");
        form.setProperty("notes", QStringLiteral("fasting"));
        QSignalSpy saved(&form, &AppointmentForm::saved);
        form.save();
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
        QTRY_COMPARE(m_page->count(), 1);
        const Appointment added = *m_page->appointments()->appointmentAt(0);
        QCOMPARE(added.patientId(), QStringLiteral("p9"));
        QCOMPARE(added.patientName(), std::optional<QString>(QStringLiteral("سارة")));
        QCOMPARE(added.date(), QStringLiteral("2025-03-09"));
        QCOMPARE(added.durationMinutes(), 45);
        QCOMPARE(added.type(), std::nullopt);
        QCOMPARE(added.notes(), std::optional<QString>(QString()));
    }

private:
    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<AppointmentsController> m_page;
};

QTEST_GUILESS_MAIN(AppointmentFormTest)
#include "tst_AppointmentForm.moc"
