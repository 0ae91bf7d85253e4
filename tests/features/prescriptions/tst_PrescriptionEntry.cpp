/*
 * Builds Prescription and Medication values in memory and compares the texts and counts that
 * PrescriptionEntry makes of them for a card. Where a test has a slot of the same name ending in
 * _data, that slot fills a table and the test runs once per row, fetching its columns by name. The
 * test for damaged lines starts from a stored row instead, because it needs text that a list of
 * Medication values cannot express. The default locale is the one piece of state shared between
 * tests.
 */
#include "features/prescriptions/PrescriptionEntry.h"

#include <QLocale>
#include <QtTest>

// Lets a Medication travel inside a QVariant, which the test table needs for its columns. It
// stands at global scope because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Medication)

namespace {

// Names run from "Medicine 1" to the count, and a count of 0 gives an empty list.
Prescription withMedications(int count) {
    QList<Medication> medications;
    for (int i = 1; i <= count; ++i)
        medications.append(Medication({.name = QStringLiteral("Medicine %1").arg(i)}));
    // No patient name is set, which the fallback test relies on, and the date test expects exactly
    // this time.
    return Prescription({.id = "r1", .patientId = "p1", .medications = medications,
                         .createdAt = *LocalTimestamp::parse(u"2025-03-05T15:07:00")});
}

} // namespace

class PrescriptionEntryTest : public QObject {
    Q_OBJECT

private slots:
    // U+2068 opens an isolate and U+2069 closes it. A missing piece takes its own mark with it:
    // the dash of the dosage, the brackets of the frequency, the "for" of the duration, the dot of
    // the instructions.
    void summaryLineTakesThePiecesThatArePresent_data() {
        QTest::addColumn<Medication>("medication");
        QTest::addColumn<QString>("line");
        QTest::newRow("name only") << Medication({.name = "Panadol"}) << "\u2068Panadol\u2069";
        QTest::newRow("empty texts are left out")
            << Medication({.name = "Panadol", .form = "", .dosage = "", .frequency = "", .duration = "",
                           .instructions = ""})
            << "\u2068Panadol\u2069";
        // Each value isolated, the marks between them outside: an Arabic dosage and
        // frequency beside Latin pieces keep their places in either direction.
        QTest::newRow("all six, in order")
            << Medication({.name = "Augmentin", .form = "Tablet 1g", .dosage = "قرص واحد", .frequency = "Twice daily",
                           .duration = "7 days", .instructions = "After meals"})
            << "\u2068Augmentin\u2069 \u2068Tablet 1g\u2069 \u2014 \u2068قرص واحد\u2069 (\u2068Twice daily\u2069) "
               "for \u20687 days\u2069 \u00B7 \u2068After meals\u2069";
        QTest::newRow("Arabic presets keep the English for")
            << Medication({.name = "بانادول", .frequency = "عند الحاجة", .duration = "3 أيام", .instructions = "بعد الأكل"})
            << "\u2068بانادول\u2069 (\u2068عند الحاجة\u2069) for \u20683 أيام\u2069 \u00B7 \u2068بعد الأكل\u2069";
        QTest::newRow("mixed Arabic and Latin values")
            << Medication({.name = "Augmentin", .dosage = "5 مل", .frequency = "كل 8 ساعات", .duration = "3 days"})
            << "\u2068Augmentin\u2069 \u2014 \u20685 مل\u2069 (\u2068كل 8 ساعات\u2069) for \u20683 days\u2069";
        // A dosage of megabytes from a restored file is cut on the card; what follows stays.
        QTest::newRow("outsized piece")
            << Medication({.name = "Panadol", .dosage = QString(1000000, u'5'), .duration = "3 days"})
            << "\u2068Panadol\u2069 \u2014 \u2068" + QString(500, u'5') + "\u2026\u2069 for \u20683 days\u2069";
    }
    void summaryLineTakesThePiecesThatArePresent() {
        QFETCH(Medication, medication);
        QFETCH(QString, line);
        // In the outsized row 1,000,000 digits come out as 500 and an ellipsis, still inside the
        // isolate, so the closing mark survives the cut.
        QCOMPARE(PrescriptionEntry::summaryLine(medication), line);
    }

    // Lines and remainder add up to the count: five medications give 3 lines and 2 more.
    void showsThreeMedicationsAndCountsTheRest_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("more");
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("three") << 3 << 3 << 0;
        QTest::newRow("four") << 4 << 3 << 1;
        QTest::newRow("five") << 5 << 3 << 2;
    }
    void showsThreeMedicationsAndCountsTheRest() {
        QFETCH(int, count);
        QFETCH(int, lines);
        QFETCH(int, more);
        const PrescriptionEntry entry(withMedications(count));
        QCOMPARE(entry.summaryLines().size(), lines);
        // Calling first() on an empty list is not allowed, so the row without medications skips
        // this check.
        if (lines > 0)
            QCOMPARE(entry.summaryLines().first(), QStringLiteral("\u2068Medicine 1\u2069"));
        QCOMPARE(entry.moreCount(), more);
    }

    // The card lists the lines that can be read and says how many cannot.
    void damagedLinesAreCountedOnTheCard_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("arabic");
        QTest::newRow("all read") << R"([{"name":"Ventolin"}])" << QStringList{"\u2068Ventolin\u2069"} << "" << "";
        // The first line has a readable name, yet its numeric dosage drops the whole line rather
        // than the dosage alone.
        QTest::newRow("a number as dosage") << R"([{"name":"Panadol","dosage":500},{"name":"Ventolin"}])"
                                            << QStringList{"\u2068Ventolin\u2069"}
                                            << "1 medication line could not be read"
                                            << "تعذرت قراءة سطر دواء واحد";
        // The number, the name that is not a text and the empty array fail, which makes 3; A and B
        // keep their order.
        QTest::newRow("three of five") << R"([1,{"name":"A"},{"name":true},{"name":"B"},[]])" << QStringList{"\u2068A\u2069", "\u2068B\u2069"}
                                       << "3 medication lines could not be read"
                                       << "تعذرت قراءة 3 من أسطر الأدوية";
        // The text is not valid JSON, so there are no lines to count and the note speaks of the
        // list as a whole.
        QTest::newRow("not a list") << "[{" << QStringList() << "The medication list could not be read"
                                    << "تعذرت قراءة قائمة الأدوية";
    }
    void damagedLinesAreCountedOnTheCard() {
        QFETCH(QString, stored);
        QFETCH(QStringList, lines);
        QFETCH(QString, english);
        QFETCH(QString, arabic);
        // Starting from a row the class wrote itself leaves the other columns readable; the
        // medications text alone is replaced, at the position its key has.
        Row row = withMedications(0).toRow();
        QVariantList values = row.values();
        values[row.keys().indexOf(QStringLiteral("medications"))] = stored;
        const PrescriptionEntry entry(Prescription::fromRow(Row(row.keys(), values)));
        QCOMPARE(entry.summaryLines(), lines);
        QCOMPARE(entry.unreadableNote(false), english);
        QCOMPARE(entry.unreadableNote(true), arabic);
    }

    void dateLineIsUsEnglishWhateverTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
    void dateLineIsUsEnglishWhateverTheLocale() {
        QFETCH(QLocale, locale);
        // The default locale holds for the whole process and must be set before the line is
        // formatted.
        QLocale::setDefault(locale);
        QCOMPARE(PrescriptionEntry(withMedications(0)).dateLine(), QStringLiteral("Mar 5, 2025 \u2022 3:07 PM"));
        // Tests that run later would otherwise inherit the locale of the last row.
        QLocale::setDefault(QLocale::c());
    }

    void patientNameFallsBackWithoutOne() {
        QCOMPARE(PrescriptionEntry(withMedications(0)).patientName(), QStringLiteral("Unknown Patient"));
    }
};

// A core application is enough here, since no window is opened.
QTEST_GUILESS_MAIN(PrescriptionEntryTest)
#include "tst_PrescriptionEntry.moc"
