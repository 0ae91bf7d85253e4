/*
 * Checks the WhatsApp reminder from its parts to its sending: the phone number made fit for a chat
 * link, the message text, the encoded link and the outcome reported to the user. The number,
 * message and link are computed from their arguments alone, so those tests pass in plain values.
 * Sending also looks up the patient and reads the current settings, and needs the fixture's
 * database. The shared UrlLauncher is set to record before a send, so the test can read back which
 * link was opened.
 */
#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "features/appointments/AppointmentReminder.h"
#include "settings/AppServices.h"
#include "ui/common/UrlLauncher.h"

#include <QtTest>

namespace {

using Outcome = AppointmentReminder::Outcome;

// The result is dereferenced unchecked, so only well-formed timestamps may be passed.
LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

// The example of the reminder: 2025-03-10 at 14:30 for 30 minutes, without type.
Appointment appointmentOf(const QString& patientId, std::optional<QString> patientName = QStringLiteral("Ali Hassan")) {
    return Appointment({.id = QStringLiteral("a1"),
                        .patientId = patientId,
                        .patientName = std::move(patientName),
                        .date = QStringLiteral("2025-03-10"),
                        .time = QStringLiteral("14:30"),
                        .durationMinutes = 30,
                        .createdAt = at(QStringLiteral("2025-03-01T09:00:00.000"))});
}

// A phone of no value stores a patient without one, which differs from a patient whose phone is
// blank; the sending tests use both.
void addPatient(DatabaseService& database, const QString& id, std::optional<QString> phone) {
    const LocalTimestamp created = at(QStringLiteral("2025-01-01T08:00:00.000"));
    resultOf(database.patients().insertPatientRow(Patient({.id = id,
                                                           .name = QStringLiteral("Ali Hassan"),
                                                           .phone = std::move(phone),
                                                           .createdAt = created,
                                                           .updatedAt = created})
                                                      .toRow()));
}

// Contact and address are left unset, which is why the expected messages end those lines after the
// colon. The doctor's name keeps its trailing blank, visible in the text as "*Dr. *".
AppointmentReminder::Clinic defaultClinic(bool arabic) {
    return {.arabic = arabic, .clinicName = "My Clinic", .doctorName = "Dr. ", .countryCode = "20"};
}

} // namespace

class AppointmentReminderTest : public QObject {
    Q_OBJECT

private slots:
    // The launcher is one shared instance, so recording left on would carry over into the next
    // test.
    void cleanup() { UrlLauncher::instance().setRecording(false); }

    void chatNumber_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("number"); // empty: no WhatsApp number
        // The leading 0 is dropped and the clinic's country code put in front: 0100 123 4567
        // becomes 20 and 1001234567.
        QTest::newRow("local with 0") << "0100 123 4567" << "20" << "201001234567";
        QTest::newRow("+20 with spaces") << "+20 100 123 4567" << "20" << "201001234567";
        // A leading 00 means the same as a plus sign: the country code follows and none is added.
        QTest::newRow("0020") << "0020 100 123 4567" << "20" << "201001234567";
        // A number that already starts with the clinic's code must not get it twice.
        QTest::newRow("country code without +") << "201001234567" << "20" << "201001234567";
        // An explicit country wins over the clinic's own code; prefixing 20 here would reach a
        // different number.
        QTest::newRow("+966 stays Saudi") << "+966 50 123 4567" << "20" << "966501234567";
        QTest::newRow("00966 stays Saudi") << "00966501234567" << "20" << "966501234567";
        QTest::newRow("+1 stays North American") << "+1 (202) 555-0143" << "20" << "12025550143";
        // Arabic-Indic digits are converted, since the link needs plain ones.
        QTest::newRow("Arabic-Indic digits") << "٠١٠٠١٢٣٤٥٦٧" << "20" << "201001234567";
        QTest::newRow("Arabic-Indic with +") << "+٢٠ ١٠٠ ١٢٣ ٤٥٦٧" << "20" << "201001234567";
        QTest::newRow("local in Saudi Arabia") << "050 123 4567" << "966" << "966501234567";
        QTest::newRow("dashes and brackets") << "(0100) 123-4567" << "20" << "201001234567";
        QTest::newRow("too short") << "123" << "20" << "";
        // After the 1 only seven digits follow, where a North American number has ten.
        QTest::newRow("North American without area code") << "+1 555 0142" << "20" << "";
        QTest::newRow("no digits") << "ask at the desk" << "20" << "";
        // Read as a keypad's digits or dropped, letters would reach another person.
        QTest::newRow("letters inside") << "0100ABC4567" << "20" << "";
        QTest::newRow("a word for the digits") << "0100 FLOWERS" << "20" << "";
        QTest::newRow("letter O for zero") << "0100123456O" << "20" << "";
        QTest::newRow("Arabic letter") << "٠١٠٠ ١٢٣ ٤٥٦٧ م" << "20" << "";
        // Taking just the digits would append 12 to the number, so the letters make the whole text
        // unusable.
        QTest::newRow("extension") << "0100 123 4567 ext. 12" << "20" << "";
        QTest::newRow("empty") << "" << "20" << "";
    }

    void chatNumber() {
        QFETCH(QString, phone);
        QFETCH(QString, countryCode);
        QFETCH(QString, number);
        // No number and an empty expectation are made equal here, so a refused phone can share the
        // table with the accepted ones.
        QCOMPARE(AppointmentReminder::chatNumber(phone, countryCode).value_or(QString()), number);
    }

    void messageOfTheExample_data() {
        QTest::addColumn<bool>("arabic");
        QTest::addColumn<QStringList>("lines");
        const QString rule(26, u'-');
        // An appointment without a type is announced as a checkup, in the language of the message.
        // The time is shown on a 12-hour clock, 14:30 as 2:30 PM, and keeps its AM or PM mark in
        // Arabic as well.
        QTest::newRow("English") << false
                                 << QStringList{"Tessaloran System", "*Appointment Reminder*", rule, "Clinic: *My Clinic*",
                                                "Doctor: *Dr. *", rule, "Patient: *Ali Hassan*", "Date: *2025-03-10*",
                                                "Time: *2:30 PM*", "Type: *Checkup*", "Duration: *30 min*", rule,
                                                "Contact: ", "Address: ", "", "Wishing you good health"};
        QTest::newRow("Arabic") << true
                                << QStringList{"Tessaloran System", "*تذكير بالموعد*", rule, "العيادة: *My Clinic*",
                                               "الطبيب: *Dr. *", rule, "المريض: *Ali Hassan*", "التاريخ: *2025-03-10*",
                                               "الوقت: *2:30 PM*", "النوع: *كشف*", "المدة: *30 دقيقة*", rule,
                                               "للاستفسار: ", "العنوان: ", "", "نتمنى لكم دوام الصحة والعافية"};
    }

    void messageOfTheExample() {
        QFETCH(bool, arabic);
        QFETCH(QStringList, lines);
        // The name "Other" is passed as the fallback and must not appear, because the appointment
        // carries a name of its own.
        QCOMPARE(AppointmentReminder::message(appointmentOf("p1"), QStringLiteral("Other"), defaultClinic(arabic)),
                 lines.join(u'\n'));
    }

    // The name the appointment was read with first; the given one when it carries none.
    // A stored Arabic type is written as it is in English too.
    void namesAndTypesAsStored() {
        // No patient name is set, so the fallback has to be used. The time 09:05 must also lose
        // its leading zero.
        Appointment appointment({.id = "a", .patientId = "p", .date = "2025-03-10", .time = "09:05",
                                 .durationMinutes = 45, .type = QStringLiteral("متابعة")});
        const QStringList lines =
            AppointmentReminder::message(appointment, QStringLiteral("Mona"), defaultClinic(false)).split(u'\n');
        // Positions count from 0 and include the two heading lines and the rules, so a line added
        // higher up in the message shifts them all.
        QCOMPARE(lines.at(6), QStringLiteral("Patient: *Mona*"));
        QCOMPARE(lines.at(8), QStringLiteral("Time: *9:05 AM*"));
        QCOMPARE(lines.at(9), QStringLiteral("Type: *متابعة*"));
        QCOMPARE(lines.at(10), QStringLiteral("Duration: *45 min*"));
    }

    void encodedLinkByteForByte() {
        // The text mixes characters that may stay as they are with ones that have a meaning in a
        // URL. Left bare, & or # would cut the message short, and + could be read as a blank.
        const QUrl link = AppointmentReminder::link(QStringLiteral("201001234567"),
                                                    QStringLiteral("*Hi* you\nكشف (a-b_c.d!e~f'g) +&=?#%/"));
        // The encoded bytes are compared because a QUrl turned into display text may show some
        // escapes decoded. Arabic letters become UTF-8 bytes, so the first one, ك, is %D9%83.
        QCOMPARE(link.toEncoded(),
                 QByteArray("https://wa.me/201001234567?text=*Hi*%20you%0A%D9%83%D8%B4%D9%81%20(a-b_c.d!e~f'g)%20"
                            "%2B%26%3D%3F%23%25%2F"));
        QVERIFY(link.isValid());
    }

    void linkOfTheExample() {
        addPatient(m_clinic->database(), "p1", QStringLiteral("0100 123 4567"));
        const auto prepared = AppointmentReminder::prepare(
            appointmentOf("p1"), resultOf(m_clinic->database().patients().queryPatientById("p1")),
            defaultClinic(false));
        QCOMPARE(prepared.outcome, Outcome::Opened);
        // A failed QVERIFY leaves the test function, so the link is not dereferenced below when
        // there is none.
        QVERIFY(prepared.link);
        QVERIFY(prepared.link->toEncoded().startsWith(
            "https://wa.me/201001234567?text=Tessaloran%20System%0A*Appointment%20Reminder*%0A-------"));
        QVERIFY(prepared.link->toEncoded().endsWith("%0AAddress%3A%20%0A%0AWishing%20you%20good%20health"));
    }

    // Through the launcher seam, with the settings of the moment.
    void sendOpensTheLinkOrSaysWhyNot_data() {
        QTest::addColumn<QString>("patientId");
        QTest::addColumn<QVariant>("phone"); // invalid: the patient has none
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::newRow("opened") << "p1" << QVariant("0100 123 4567") << int(Outcome::Opened) << "";
        QTest::newRow("no phone") << "p1" << QVariant() << int(Outcome::NoPhone) << "This patient has no phone number";
        // A blank phone counts as having none, while "12" is a phone that cannot be used; the user
        // is told a different reason for each.
        QTest::newRow("empty phone") << "p1" << QVariant(" ") << int(Outcome::NoPhone) << "This patient has no phone number";
        QTest::newRow("not a number") << "p1" << QVariant("12") << int(Outcome::InvalidNumber)
                                      << "Phone number not valid for WhatsApp";
        QTest::newRow("letters") << "p1" << QVariant("0100 FLOWERS") << int(Outcome::InvalidNumber)
                                 << "Phone number not valid for WhatsApp";
        // Patient p1 is still added in this row, but the appointment points to an id that is not
        // in the table.
        QTest::newRow("patient gone") << "gone" << QVariant("0100 123 4567") << int(Outcome::NoPatient)
                                      << "Patient not found";
    }

    void sendOpensTheLinkOrSaysWhyNot() {
        QFETCH(QString, patientId);
        QFETCH(QVariant, phone);
        QFETCH(int, outcome);
        QFETCH(QString, reason);
        // An invalid QVariant becomes no value, not an empty text, so the "no phone" row really
        // stores a patient without a phone.
        addPatient(m_clinic->database(), "p1", phone.isValid() ? std::optional(phone.toString()) : std::nullopt);
        UrlLauncher::instance().setRecording(true);
        const Outcome sent = resultOf(AppointmentReminder::send(m_clinic->database(), appointmentOf(patientId)));
        QCOMPARE(int(sent), outcome);
        QCOMPARE(AppointmentReminder::outcomeText(sent), reason);
        const QList<QUrl> opened = UrlLauncher::instance().recordedUrls();
        // A refusal must open nothing at all. The count of 1 also relies on the recorded list
        // being empty when each row starts.
        QCOMPARE(opened.size(), sent == Outcome::Opened ? 1 : 0);
        if (sent == Outcome::Opened) {
            QCOMPARE(opened.first().host(), QStringLiteral("wa.me"));
            QCOMPARE(opened.first().path(), QStringLiteral("/201001234567"));
            // English settings here: the message follows the language of the moment.
            QVERIFY(opened.first().toEncoded().contains("Appointment%20Reminder"));
        }
    }

    void theCountryCodeSettingNamesTheClinicsCountry() {
        addPatient(m_clinic->database(), "p1", QStringLiteral("050 123 4567"));
        // The setting is cleaned on the way in: the plus is dropped and the Arabic-Indic digits
        // become 966. The local number 050 123 4567 then turns into 966501234567.
        resultOf(AppServices::instance().setWhatsappCountryCode(QStringLiteral("+٩٦٦")));
        QCOMPARE(AppServices::instance().whatsappCountryCode(), QStringLiteral("966"));
        UrlLauncher::instance().setRecording(true);
        QCOMPARE(resultOf(AppointmentReminder::send(m_clinic->database(), appointmentOf("p1"))), Outcome::Opened);
        QCOMPARE(UrlLauncher::instance().recordedUrls().first().path(), QStringLiteral("/966501234567"));
    }

    // What the patient form asks when a phone is saved, with the settings of the moment.
    void canMakeChatLinkUsesTheClinicsCountry() {
        QVERIFY(AppointmentReminder::canMakeChatLink(QStringLiteral("0100 123 4567")));
        QVERIFY(!AppointmentReminder::canMakeChatLink(QStringLiteral("0100 FLOWERS")));
        QVERIFY(!AppointmentReminder::canMakeChatLink(QString()));
        // Nine digits: a Cairo landline, too few for a North American number.
        QVERIFY(AppointmentReminder::canMakeChatLink(QStringLiteral("2 1234 5678")));
        resultOf(AppServices::instance().setWhatsappCountryCode(QStringLiteral("1")));
        // With code 1 the same nine digits make ten in all, one short of the eleven of a full
        // North American number. With the plus and its own country code the number is accepted
        // again, whatever the setting.
        QVERIFY(!AppointmentReminder::canMakeChatLink(QStringLiteral("2 1234 5678")));
        QVERIFY(AppointmentReminder::canMakeChatLink(QStringLiteral("+20 2 1234 5678")));
    }

    // Runs before every test and data row. The previous fixture lives until this assignment
    // replaces it, since cleanup does not release it. English is set because the reasons and the
    // sent message are compared in that language.
    void init() { m_clinic = std::make_unique<ClinicFixture>(QMap<QString, QString>{{"locale", "en"}}); }

private:
    std::unique_ptr<ClinicFixture> m_clinic;
};

QTEST_GUILESS_MAIN(AppointmentReminderTest)
#include "tst_AppointmentReminder.moc"
