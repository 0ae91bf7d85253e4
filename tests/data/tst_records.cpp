/*
 * Checks the record types of patients, appointments and prescriptions, along with the timestamps,
 * ids and clock they rely on. Records are built from named fields or read from a Row, turned back
 * into a Row and compared, which fixes both the stored form and the column order. Other tests
 * cover the texts shown to users, such as ages, times and initials. Functions ending in _data fill
 * the table for the test of the same name, which runs once per row. Tests that depend on today's
 * date fix the shared Clock first, and cleanup() sets it back to system time.
 */
#include "AsyncWait.h"
#include "data/Appointment.h"
#include "data/Clock.h"
#include "data/LocalTimestamp.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "data/RecordId.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

// Lets a test table have columns of optional text, which ageLabel_data needs to tell an absent
// date of birth from an empty one.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Pass only text that LocalTimestamp::parse accepts, since the result is dereferenced without a
// check. A bare date will do and means midnight.
LocalTimestamp at(const char* text) { return *LocalTimestamp::parse(QString::fromUtf8(text)); }

// Gives a patient with a fixed id and fixed timestamps, so two calls with the same arguments
// describe the same record. The optional fields other than the date of birth stay unset.
Patient patientNamed(const QString& name, const std::optional<QString>& dateOfBirth = std::nullopt) {
    return Patient({.id = QStringLiteral("p1"), .name = name, .dateOfBirth = dateOfBirth,
                    .createdAt = at("2025-01-01T08:00:00.000"), .updatedAt = at("2025-01-01T08:00:00.000")});
}

// Only the medications vary, and they are taken as a QVariant so that a test can pass JSON text, a
// decoded list, none or a value of the wrong type.
Row prescriptionRow(const QVariant& medications) {
    return Row{{QStringLiteral("id"), QStringLiteral("rx1")},
               {QStringLiteral("patient_id"), QStringLiteral("p1")},
               {QStringLiteral("patient_name"), QVariant()},
               {QStringLiteral("diagnosis"), QStringLiteral("زكام")},
               {QStringLiteral("medications"), medications},
               {QStringLiteral("notes"), QVariant()},
               {QStringLiteral("created_at"), QStringLiteral("2025-03-07T09:05:02.123")}};
}

} // namespace

class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, also when one has failed, so a
    // fixed time can't leak into the next test.
    void cleanup() { Clock::useSystemTime(); }

    // The stored text has a T between date and time and at least three fraction digits. Six digits
    // appear only if the microseconds add something: .123456 stays, .123000 becomes .123, and .5
    // is filled up to .500.
    void timestampText_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::newRow("milliseconds") << "2025-03-07T09:05:02.123" << "2025-03-07T09:05:02.123";
        QTest::newRow("microseconds") << "2025-03-07T09:05:02.123456" << "2025-03-07T09:05:02.123456";
        QTest::newRow("zero microseconds dropped") << "2025-03-07T09:05:02.123000" << "2025-03-07T09:05:02.123";
        QTest::newRow("bare date") << "2025-03-07" << "2025-03-07T00:00:00.000";
        QTest::newRow("space separator, no fraction") << "2025-03-07 23:59:59" << "2025-03-07T23:59:59.000";
        QTest::newRow("minutes only") << "2025-03-07T09:05" << "2025-03-07T09:05:00.000";
        QTest::newRow("one fraction digit") << "2025-03-07T09:05:02.5" << "2025-03-07T09:05:02.500";
    }
    void timestampText() {
        QFETCH(QString, input);
        QFETCH(QString, stored);
        const auto parsed = LocalTimestamp::parse(input);
        QVERIFY(parsed);
        QCOMPARE(parsed->toText(), stored);
    }

    void unparseableTimestamps_data() {
        QTest::addColumn<QString>("input");
        // The texts fail for different reasons: 2025-02-30 has the right form but is no calendar
        // day, 25:00 is no hour, and a point after the seconds needs digits behind it.
        for (const char* text : {"", "yesterday", "2025-13-01", "2025-02-30", "2025-03-07T25:00", "2025-03-07T09:05:02.",
                                 "2025-03-07X09:05", "2025/03/07"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void unparseableTimestamps() {
        QFETCH(QString, input);
        QVERIFY(!LocalTimestamp::parse(input));
    }

    // The Z is dropped without converting the time to the local zone, so 09:05 stays 09:05
    // wherever the test runs.
    void zonedTimestampReadsAsWritten() {
        const auto parsed = LocalTimestamp::parse(u"2025-03-07T09:05:02.123Z");
        QVERIFY(parsed);
        QCOMPARE(parsed->toText(), QStringLiteral("2025-03-07T09:05:02.123"));
    }

    void newRecordIdIsVersion4Uuid() {
        // The 4 that opens the third group is the UUID version, and the 8, 9, a or b that opens
        // the fourth is the variant. Upper-case digits or surrounding braces would fail the match.
        static const QRegularExpression form(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString id = newRecordId();
            QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        // A repeated id would leave the set smaller than the number of rounds.
        QCOMPARE(seen.size(), 200);
    }

    void dateTextsFollowTheClock() {
        // The last second of a month is used because a slip forward in time would change the day
        // and the month as well.
        Clock::setFixed(QDateTime(QDate(2025, 3, 31), QTime(23, 59, 59)));
        QCOMPARE(Clock::todayText(), QStringLiteral("2025-03-31"));
        QCOMPARE(Clock::monthStartText(), QStringLiteral("2025-03-01"));
        QCOMPARE(Clock::nowTimestamp().toText(), QStringLiteral("2025-03-31T23:59:59.000"));
    }

    // Takes a patient through toRow() and fromRow(), mixing filled, empty and absent fields. The
    // two timestamps differ, so swapping them on the way would be noticed, and the microseconds of
    // the first must survive.
    void patientRowRoundTrip() {
        const Patient patient({.id = newRecordId(), .name = QStringLiteral("علي حسن"), .phone = QString(),
                               .email = QStringLiteral("ali@example.org"), .dateOfBirth = QStringLiteral("1990-05-01"),
                               .gender = QStringLiteral("ذكر"), .bloodType = QStringLiteral("AB-"), .address = std::nullopt,
                               .medicalHistory = QStringLiteral("Asthma\nsince 2001"), .allergies = QString(),
                               .notes = std::nullopt, .createdAt = at("2025-03-07T09:05:02.123456"),
                               .updatedAt = at("2025-03-08T10:00:00.001")});
        const Row row = patient.toRow();
        // The order of the keys is part of the check, not just their presence.
        QCOMPARE(row.keys(), QStringList({"id", "name", "phone", "email", "date_of_birth", "gender", "blood_type",
                                          "address", "medical_history", "allergies", "notes", "created_at", "updated_at"}));
        QCOMPARE(row.value(u"created_at"), QVariant(QStringLiteral("2025-03-07T09:05:02.123456")));
        QVERIFY(Row::isNone(row.value(u"address")));
        // A null QString still counts as text here. Only an absent optional becomes none, as the
        // address shows.
        QCOMPARE(row.value(u"phone"), QVariant(QString())); // empty text is not none
        QCOMPARE(Patient::fromRow(row), patient);
    }

    // A duration and status stored as none are read as 30 minutes and "scheduled". The round trip
    // therefore starts from the appointment and not from the stored row, which lacks those
    // defaults.
    void appointmentDefaultsAndRoundTrip() {
        const Row stored{{"id", "a1"}, {"patient_id", "p1"}, {"patient_name", QVariant()}, {"date", "2025-03-07"},
                         {"time", "09:30"}, {"duration_minutes", QVariant()}, {"type", QVariant()}, {"status", QVariant()},
                         {"notes", QVariant()}, {"created_at", "2025-03-01T12:00:00.000"}};
        const Appointment appointment = Appointment::fromRow(stored);
        QCOMPARE(appointment.durationMinutes(), 30);
        QCOMPARE(appointment.status(), QStringLiteral("scheduled"));
        const Row row = appointment.toRow();
        QCOMPARE(row.keys(), QStringList({"id", "patient_id", "patient_name", "date", "time", "duration_minutes", "type",
                                          "status", "notes", "created_at"}));
        // The type is checked by itself because comparing two QVariants would also accept an int
        // of the same value.
        QCOMPARE(row.value(u"duration_minutes").typeId(), int(QMetaType::LongLong));
        QCOMPARE(Appointment::fromRow(row), appointment);
    }

    // A required field refuses none, while an optional one refuses only values that are neither
    // text nor none, and the two messages say so. A number isn't turned into text, even for a
    // phone.
    void wrongValueTypesFail_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("required text none") << "name" << QVariant() << "Patient field \"name\" must be text";
        QTest::newRow("required text number") << "id" << QVariant(qint64(7)) << "Patient field \"id\" must be text";
        QTest::newRow("optional text number") << "phone" << QVariant(qint64(5551234))
                                              << "Patient field \"phone\" must be text or none";
        QTest::newRow("timestamp unparseable") << "created_at" << QVariant(QStringLiteral("soon"))
                                               << "Patient field \"created_at\" must be a date and time";
        QTest::newRow("timestamp none") << "updated_at" << QVariant() << "Patient field \"updated_at\" must be a date and time";
    }
    void wrongValueTypesFail() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, message);
        const Row good = patientNamed(QStringLiteral("Ali")).toRow();
        // Starts from a row that reads well and replaces one value, so the failure can only come
        // from that field. The key must be one of the patient's columns, or indexOf gives -1,
        // which is no valid index.
        QVariantList values = good.values();
        values[good.keys().indexOf(key)] = value;
        QCOMPARE(failureOf([&] { Patient::fromRow(Row(good.keys(), values)); }), message);
    }

    void durationMustBeInteger() {
        Row row = Appointment({.id = "a", .patientId = "p", .date = "2025-01-01", .time = "08:00",
                               .createdAt = at("2025-01-01")}).toRow();
        QVariantList values = row.values();
        // Index 5 is duration_minutes in the order of Appointment's row: id, patient_id,
        // patient_name, date, time, duration_minutes. The test must follow if a column is put
        // before it. Text that looks like a number is refused, not converted.
        values[5] = QStringLiteral("30");
        QCOMPARE(failureOf([&] { Appointment::fromRow(Row(row.keys(), values)); }),
                 QStringLiteral("Appointment field \"duration_minutes\" must be an integer or none"));
    }

    // A damaged line is left out and counted; the lines around it are still read.
    void medicationsDecoding_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("unreadable");
        QTest::addColumn<bool>("listUnreadable");
        // The first line has all six fields, with the frequency null. The second has only a form,
        // so its other fields, the name included, are absent.
        const QString text = QStringLiteral(R"([{"name":"Paracetamol","form":"tablet","dosage":"500 mg","frequency":null,"duration":"5 days","instructions":"بعد الأكل"},{"form":"syrup"}])");
        QTest::newRow("json text") << QVariant(text) << 2 << 0 << false;
        QTest::newRow("decoded list") << QVariant(QJsonDocument::fromJson(text.toUtf8()).array().toVariantList()) << 2 << 0 << false;
        QTest::newRow("none") << QVariant() << 0 << 0 << false;
        QTest::newRow("empty text") << QVariant(QString()) << 0 << 0 << false;
        QTest::newRow("empty array") << QVariant(QStringLiteral("[]")) << 0 << 0 << false;
        // Text that isn't a JSON array makes the list itself unreadable and leaves the count of
        // damaged lines at 0, since there are no lines to count. None, empty text and an empty
        // array are simply empty lists.
        QTest::newRow("not json") << QVariant(QStringLiteral("[{oops")) << 0 << 0 << true;
        QTest::newRow("json object") << QVariant(QStringLiteral(R"({"name":"x"})")) << 0 << 0 << true;
        QTest::newRow("a number, already decoded") << QVariant(5) << 0 << 0 << true;
        // Of the seven elements, the first and the one with only a form are readable. The number
        // 3, the numeric dosage, the array as name, the bare text and the null are not, which
        // gives 2 readable and 5 unreadable. One field of the wrong type costs the whole line.
        const QString damaged = QStringLiteral(R"([{"name":"Paracetamol","instructions":"بعد الأكل"},3,{"name":"x","dosage":5},)"
                                               R"({"form":"syrup"},{"name":["a"]},"text",null])");
        QTest::newRow("elements that are not lines, between lines") << QVariant(damaged) << 2 << 5 << false;
        QTest::newRow("the same, already decoded")
            << QVariant(QJsonDocument::fromJson(damaged.toUtf8()).array().toVariantList()) << 2 << 5 << false;
        QTest::newRow("a number as dosage, alone") << QVariant(QStringLiteral(R"([{"name":"x","dosage":5}])")) << 0 << 1 << false;
        QTest::newRow("a map as name") << QVariant(QStringLiteral(R"([{"name":{"ar":"x"}},{"name":"y"}])")) << 1 << 1 << false;
    }
    void medicationsDecoding() {
        QFETCH(QVariant, stored);
        QFETCH(int, count);
        QFETCH(int, unreadable);
        QFETCH(bool, listUnreadable);
        const Prescription prescription = Prescription::fromRow(prescriptionRow(stored));
        const Prescription::Medications medications = prescription.readMedications();
        QCOMPARE(medications.readable.size(), count);
        QCOMPARE(medications.unreadable, unreadable);
        QCOMPARE(medications.listUnreadable, listUnreadable);
        // A prescription is complete only if no line was dropped and the list itself could be
        // read. medications() returns just the readable lines, so a caller who must know about
        // losses has to use readMedications().
        QCOMPARE(medications.complete(), unreadable == 0 && !listUnreadable);
        QCOMPARE(prescription.medications(), medications.readable);
        QCOMPARE(prescription.diagnosis(), std::optional<QString>(QStringLiteral("زكام")));
        // The rows that expect two lines share the same first and second readable line, which
        // these checks rely on. A new row with a count of 2 must keep to that, or take another
        // count.
        if (count == 2) {
            QCOMPARE(medications.readable.at(0).instructions(), std::optional<QString>(QStringLiteral("بعد الأكل")));
            QCOMPARE(medications.readable.at(0).frequency(), std::nullopt);
            QCOMPARE(medications.readable.at(1).name(), QString()); // absent name reads as empty text
            QCOMPARE(medications.readable.at(1).form(), std::optional<QString>(QStringLiteral("syrup")));
        }
    }

    // The stored text has no spaces, gives the keys in a fixed order and writes unset fields as
    // null instead of leaving them out. Arabic letters stay as they are, while quotes and line
    // breaks are escaped.
    void medicationsAreStoredAsCompactOrderedJson() {
        const Prescription prescription({.id = "rx", .patientId = "p",
                                         .medications = {Medication({.name = "أموكسيسيلين \"500\"", .form = "capsule",
                                                                     .instructions = "line\nbreak"})},
                                         .createdAt = at("2025-03-07T09:05:02.123")});
        const Row row = prescription.toRow();
        QCOMPARE(row.value(u"medications").toString(),
                 QString::fromUtf8("[{\"name\":\"أموكسيسيلين \\\"500\\\"\",\"form\":\"capsule\",\"dosage\":null,"
                                   "\"frequency\":null,\"duration\":null,\"instructions\":\"line\\nbreak\"}]"));
        QCOMPARE(Prescription::fromRow(row), prescription);
        // A prescription without medications stores an empty array, not none.
        QCOMPARE(Prescription({.id = "rx", .patientId = "p", .createdAt = at("2025-01-01")}).toRow().value(u"medications"),
                 QVariant(QStringLiteral("[]")));
    }

    // Hour 0 and hour 12 both read 12, told apart by AM and PM, and later hours lose 12, so 13:15
    // gives 1:15 PM. The hour drops its leading zero but the minutes keep theirs. Text that can't
    // be read as a time comes back unchanged.
    void timeLabel_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("label");
        QTest::newRow("midnight") << "00:00" << "12:00 AM";
        QTest::newRow("half past midnight") << "00:30" << "12:30 AM";
        QTest::newRow("before noon") << "11:59" << "11:59 AM";
        QTest::newRow("morning") << "09:05" << "9:05 AM";
        QTest::newRow("noon") << "12:00" << "12:00 PM";
        QTest::newRow("half past noon") << "12:30" << "12:30 PM";
        QTest::newRow("afternoon") << "13:15" << "1:15 PM";
        QTest::newRow("evening") << "23:05" << "11:05 PM";
        QTest::newRow("no colon") << "0930" << "0930";
        QTest::newRow("hour not a number") << "ab:30" << "ab:30";
    }
    void timeLabel() {
        QFETCH(QString, time);
        QFETCH(QString, label);
        const Appointment appointment({.id = "a", .patientId = "p", .date = "2025-01-01", .time = time});
        QCOMPARE(appointment.timeLabel(), label);
    }

    // The age as a clinic writes it, in both languages: days in the first month,
    // months under two years, whole years after; the Arabic noun agrees with its number.
    void patientAge_data() {
        QTest::addColumn<QDate>("born");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("english"); // empty: no age
        QTest::addColumn<QString>("arabic");
        const QDate day(2025, 3, 7);
        QTest::newRow("born today") << day << day << "0 days" << "0 يوم";
        // The Arabic noun has four forms: one and two are words without a digit, 3 to 10 take the
        // plural, and 11 upwards a singular form. Zero keeps its digit and takes the singular.
        QTest::newRow("one day") << QDate(2025, 3, 6) << day << "1 day" << "يوم واحد";
        QTest::newRow("two days") << QDate(2025, 3, 5) << day << "2 days" << "يومان";
        QTest::newRow("ten days") << QDate(2025, 2, 25) << day << "10 days" << "10 أيام";
        QTest::newRow("day before one month") << QDate(2025, 2, 8) << day << "27 days" << "27 يومًا";
        QTest::newRow("one month") << QDate(2025, 2, 7) << day << "1 month" << "شهر واحد";
        // A month is complete only once its day number is reached. February 2025 has no 31st, so
        // 28 February still counts 28 days, and the month is full on 1 March.
        QTest::newRow("born on the 31st, end of February") << QDate(2025, 1, 31) << QDate(2025, 2, 28) << "28 days" << "28 يومًا";
        QTest::newRow("born on the 31st, 1 March") << QDate(2025, 1, 31) << QDate(2025, 3, 1) << "1 month" << "شهر واحد";
        QTest::newRow("two months") << QDate(2025, 1, 7) << day << "2 months" << "شهران";
        QTest::newRow("eight months") << QDate(2024, 7, 1) << day << "8 months" << "8 شهور";
        QTest::newRow("eleven months") << QDate(2024, 4, 7) << day << "11 months" << "11 شهرًا";
        // One day before the second birthday 23 months are complete. On the birthday itself the
        // 24th is reached, and the age changes to years.
        QTest::newRow("day before second birthday") << QDate(2023, 3, 8) << day << "23 months" << "23 شهرًا";
        QTest::newRow("second birthday") << QDate(2023, 3, 7) << day << "2 yrs" << "سنتان";
        QTest::newRow("day before tenth birthday") << QDate(2015, 3, 8) << day << "9 yrs" << "9 سنوات";
        QTest::newRow("tenth birthday") << QDate(2015, 3, 7) << day << "10 yrs" << "10 سنوات";
        QTest::newRow("birth month later") << QDate(1990, 4, 1) << day << "34 yrs" << "34 سنة";
        // In a year without 29 February the birthday counts from 1 March, so on 28 February 2025
        // the age is still 4.
        QTest::newRow("born on 29 February, day before") << QDate(2020, 2, 29) << QDate(2025, 2, 28) << "4 yrs" << "4 سنوات";
        QTest::newRow("born tomorrow") << QDate(2025, 3, 8) << day << "" << "";
    }
    void patientAge() {
        QFETCH(QDate, born);
        QFETCH(QDate, day);
        QFETCH(QString, english);
        QFETCH(QString, arabic);
        const std::optional<PatientAge> age = PatientAge::between(born, day);
        // An empty English text in the table stands for no age at all, as for a birth after the
        // given day. The texts are compared only if there is an age.
        QCOMPARE(age.has_value(), !english.isEmpty());
        if (age) {
            QCOMPARE(age->english(), english);
            QCOMPARE(age->arabic(), arabic);
        }
    }

    // The screens' label: today's age from the stored date of birth; whole years read
    // "yrs" in both languages, younger ages follow the language.
    void ageLabel_data() {
        QTest::addColumn<std::optional<QString>>("dateOfBirth");
        QTest::addColumn<bool>("arabic");
        QTest::addColumn<std::optional<QString>>("label");
        // Today is 2025-03-07.
        QTest::newRow("day before tenth birthday") << std::optional<QString>("2015-03-08") << false << std::optional<QString>("9 yrs");
        QTest::newRow("tenth birthday, Arabic") << std::optional<QString>("2015-03-07") << true << std::optional<QString>("10 yrs");
        QTest::newRow("eight months") << std::optional<QString>("2024-07-01") << false << std::optional<QString>("8 months");
        // Months follow the language, unlike the years in the row for the tenth birthday, which
        // read "yrs" although Arabic is asked for.
        QTest::newRow("eight months, Arabic") << std::optional<QString>("2024-07-01") << true << std::optional<QString>("8 شهور");
        QTest::newRow("empty") << std::optional<QString>("") << false << std::optional<QString>();
        QTest::newRow("none") << std::optional<QString>() << true << std::optional<QString>();
        // A date in another notation gives no label rather than an error, just like an empty or
        // absent one.
        QTest::newRow("unreadable") << std::optional<QString>("07/03/2015") << false << std::optional<QString>();
        QTest::newRow("born tomorrow") << std::optional<QString>("2025-03-08") << false << std::optional<QString>();
        QTest::newRow("born in four years") << std::optional<QString>("2029-03-07") << false << std::optional<QString>();
        QTest::newRow("born today") << std::optional<QString>("2025-03-07") << false << std::optional<QString>("0 days");
    }
    void ageLabel() {
        QFETCH(std::optional<QString>, dateOfBirth);
        QFETCH(bool, arabic);
        QFETCH(std::optional<QString>, label);
        // The clock must be fixed before ageLabel() is called, since the label takes today's date
        // from it and not from an argument.
        Clock::setFixed(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
        QCOMPARE(patientNamed(QStringLiteral("x"), dateOfBirth).ageLabel(arabic), label);
    }

    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // An empty name still gives a sign to show. Otherwise the initials are upper-case and come
        // from the first and last word: "Ali Ahmed Hassan" gives AH, where the first two words
        // would give AA.
        QTest::newRow("empty") << "" << "?";
        QTest::newRow("one lower-case word") << "ali" << "A";
        QTest::newRow("two words") << "ali hassan" << "AH";
        QTest::newRow("three words") << "Ali Ahmed Hassan" << "AH";
        QTest::newRow("Arabic") << "محمد علي" << "مع";
        QTest::newRow("surrounding spaces") << "  sara  " << " ";
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(patientNamed(name).initials(), initials);
    }

    // A field left out of the changes keeps its old value, while an empty text is a change and
    // replaces it: the phone stays 0100, and the email becomes empty. The id and the creation time
    // carry over.
    void copyWithKeepsIdentityAndUnsetFields() {
        const Patient original({.id = "p1", .name = "Ali", .phone = "0100", .email = "a@b.c",
                                .createdAt = at("2025-01-01T08:00:00.000"), .updatedAt = at("2025-01-01T08:00:00.000")});
        const Patient edited = original.copyWith({.name = QStringLiteral("Ali Hassan"), .email = QString(),
                                                  .updatedAt = at("2025-02-01T09:00:00.000")});
        QCOMPARE(edited.id(), original.id());
        QCOMPARE(edited.createdAt(), original.createdAt());
        QCOMPARE(edited.name(), QStringLiteral("Ali Hassan"));
        QCOMPARE(edited.phone(), original.phone());
        QCOMPARE(edited.email(), std::optional<QString>(QString()));
        QCOMPARE(edited.updatedAt(), at("2025-02-01T09:00:00.000"));
        QVERIFY(edited != original);
        // Copying with no changes gives an equal patient, so copyWith() doesn't renew updatedAt by
        // itself. A caller who edits a record has to pass the new time, as above.
        QCOMPARE(original.copyWith({}), original);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
