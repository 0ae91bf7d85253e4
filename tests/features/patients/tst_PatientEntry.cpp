/*
 * Turns Patient records into PatientEntry objects and compares the rows, age text and delete
 * question they produce with exact texts. The helper patient() fills in the id and times, and
 * rowsOf() flattens the label and value maps into lines, so one comparison covers both content and
 * order. init() fixes the clock before each test, because the ages depend on today's date.
 */
#include "data/Clock.h"
#include "features/patients/PatientEntry.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QtTest>

namespace {

// Joins each map as "label: value", for example "Address: Cairo", so a missing, extra or misplaced
// row fails the comparison.
QStringList rowsOf(const QVariantList& rows) {
    QStringList lines;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        lines.append(map.value("label").toString() + ": " + map.value("value").toString());
    }
    return lines;
}

// Overwrites the id and both times of whatever the caller passes. The parse result is dereferenced
// unchecked, which holds because the date is a fixed valid one.
Patient patient(Patient::Fields fields) {
    fields.id = QStringLiteral("p1");
    fields.createdAt = *LocalTimestamp::parse(u"2025-01-01");
    fields.updatedAt = fields.createdAt;
    return Patient(std::move(fields));
}

} // namespace

class PatientEntryTest : public QObject {
    Q_OBJECT

private slots:
    // On this day a birth on 1990-03-05 gives 35 years and one on 2024-10-15 gives exactly 8
    // months. Another date here changes the expected ages.
    void init() { Clock::setFixed(QDateTime(QDate(2025, 6, 15), QTime(10, 0))); }
    void cleanup() { Clock::useSystemTime(); }

    void detailsKeepOnlyFilledRowsInTableOrder() {
        const PatientEntry full(patient({.name = "Sara", .phone = "0100", .email = "s@example.com",
                                         .dateOfBirth = "1990-03-05", .gender = "أنثى", .bloodType = "O+",
                                         .address = "Cairo", .medicalHistory = "Asthma", .allergies = "Dust",
                                         .notes = "Calls back"}));
        QCOMPARE(rowsOf(full.personalDetails()),
                 (QStringList{"Email: s@example.com", "Date of Birth: 1990-03-05", "Age: 35 yrs", "Gender: أنثى",
                              "Blood Type: O+", "Address: Cairo"}));
        QCOMPARE(rowsOf(full.medicalDetails()),
                 (QStringList{"Medical History: Asthma", "Allergies: Dust", "Notes: Calls back"}));

        // Blank fields as the form stores them, none as a backup can hold them.
        const PatientEntry blank(patient({.name = "Omar", .phone = QString(), .email = QString(),
                                          .dateOfBirth = QString(), .gender = std::nullopt, .address = QString(),
                                          .notes = QString()}));
        QVERIFY(blank.personalDetails().isEmpty());
        QVERIFY(blank.medicalDetails().isEmpty());
        // hasPhone() tells whether a phone is present, not whether it has text: an empty one
        // counts, while the gender, passed as nullopt, does not.
        QVERIFY(blank.hasPhone());
        QCOMPARE(blank.phone(), QString());
        QVERIFY(!blank.hasGender());
        QCOMPARE(blank.ageLabel(), QString());

        // A date of birth that is not a date is shown, without an age.
        const PatientEntry odd(patient({.name = "Huda", .dateOfBirth = "spring 1990"}));
        QCOMPARE(rowsOf(odd.personalDetails()), QStringList{"Date of Birth: spring 1990"});
        QVERIFY(!odd.hasPhone());
    }

    // A child's age reads in months in the language of the interface, in its row and
    // in the details.
    void childsAgeFollowsTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("age");
        QTest::newRow("English") << "en" << "8 months";
        QTest::newRow("Arabic") << "ar" << "8 شهور";
    }
    void childsAgeFollowsTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, age);
        AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(QMap<QString, QString>{{"locale", locale}}));
        const PatientEntry child(patient({.name = "Nour", .dateOfBirth = "2024-10-15"}));
        QCOMPARE(child.ageLabel(), age);
        // The label stays "Age" in both languages; the value is what follows the locale.
        QVERIFY(rowsOf(child.personalDetails()).contains("Age: " + age));
    }

    // The phone tells namesakes apart; it keeps its digit order inside the Arabic text.
    void deleteQuestionNamesThePatientAndThePhoneInArabic_data() {
        QTest::addColumn<std::optional<QString>>("phone");
        QTest::addColumn<QString>("afterName");
        QTest::newRow("no phone") << std::optional<QString>() << QString();
        // An empty phone passes hasPhone(), yet must not leave an empty pair of brackets in the
        // question.
        QTest::newRow("empty phone") << std::optional<QString>(QString()) << QString();
        // U+2066 and U+2069 isolate the number as left-to-right text. The space and the brackets
        // stay outside the isolate.
        QTest::newRow("phone") << std::optional<QString>("0100 555 1234")
                               << QStringLiteral(" (\u20660100 555 1234\u2069)");
    }
    void deleteQuestionNamesThePatientAndThePhoneInArabic() {
        QFETCH(std::optional<QString>, phone);
        QFETCH(QString, afterName);
        const PatientEntry entry(patient({.name = "Ali Hassan", .phone = phone}));
        // The question sets the name in plain quotes, whereas nameAndPhone() wraps it in U+2068
        // and U+2069, which take the direction from the name itself.
        QCOMPARE(entry.deleteQuestion(), QStringLiteral("هل أنت متأكد من حذف المريض \"Ali Hassan\"") + afterName +
                                             QStringLiteral("؟ سيتم حذف جميع وصفاته ومواعيده أيضاً."));
        QCOMPARE(entry.nameAndPhone(), QStringLiteral("\u2068Ali Hassan\u2069") + afterName);
    }
};

QTEST_MAIN(PatientEntryTest)
#include "tst_PatientEntry.moc"
