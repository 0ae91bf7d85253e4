/*
 * Builds prescription PDFs from sample records and settings, then reads the bytes back to check
 * their text, positions, pages, fonts and pictures. The document takes its language, clinic and
 * doctor from the shared AppServices, so a test calls useSettings before pdfOf. PdfReadBack
 * returns the text of a page without spaces, which is why expected strings are written without
 * them, while where() is given the text with its spaces and returns its box. The last tests draw
 * on other paper and go through a recording print service.
 */
#include "features/document/PdfReadBack.h"
#include "features/document/RecordingPrintService.h"

#include "core/AppError.h"
#include "core/BlockingWait.h"
#include "data/Clock.h"
#include "features/prescriptions/document/PrescriptionPdfService.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using Settings = QMap<QString, QString>;

// The text must be a well-formed timestamp such as "2025-03-05T15:07:00.000", since the parsed
// optional is dereferenced without a test.
LocalTimestamp at(const char* text) { return *LocalTimestamp::parse(QString::fromLatin1(text)); }

// The id and both timestamps are overwritten whatever the caller passes; changes can set only the
// other fields. An empty name becomes Sarah Johnson, so a test may pass QString() when the name is
// not its subject.
Patient patient(const Patient::Fields& changes = {}) {
    Patient::Fields fields = changes;
    fields.id = QStringLiteral("p1");
    if (fields.name.isEmpty())
        fields.name = QStringLiteral("Sarah Johnson");
    fields.createdAt = fields.updatedAt = at("2020-01-01T08:00:00.000");
    return Patient(fields);
}

// The number makes each name distinct: medication(7) is Drug7. The form is the same for all of
// them, and the page-break test relies on it following the name.
Medication medication(int number) {
    return Medication({.name = QStringLiteral("Drug%1").arg(number),
                       .form = QStringLiteral("Tablet"),
                       .dosage = QStringLiteral("5 mg"),
                       .frequency = QStringLiteral("Twice daily"),
                       .duration = QStringLiteral("7 days")});
}

// Medicines are numbered from 1. Passing std::nullopt leaves the diagnosis or the notes unset,
// which is a different input from an empty text. The expected dates and ages in the tests rest on
// the fixed day, 2025-03-05.
Prescription prescription(int medications = 2, std::optional<QString> diagnosis = QStringLiteral("Acute bronchitis"),
                          std::optional<QString> notes = QStringLiteral("Rest well")) {
    QList<Medication> list;
    for (int i = 1; i <= medications; ++i)
        list.append(medication(i));
    return Prescription({.id = QStringLiteral("rx1"),
                         .patientId = QStringLiteral("p1"),
                         .patientName = QStringLiteral("Sarah Johnson"),
                         .diagnosis = diagnosis,
                         .medications = list,
                         .notes = notes,
                         .createdAt = at("2025-03-05T15:07:00.000")});
}

// The new store holds only the given values, and nothing of the earlier settings is carried over.
// A test that calls this and wants English must name the locale again; without one the document is
// Arabic.
void useSettings(const Settings& values) { AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(values)); }

// Building and rendering happen in one call, so an AppError about a picture that cannot be used
// comes out of here.
QByteArray pdfOf(const Patient& who, const Prescription& what) {
    return PrescriptionPdfService::buildDocument(who, what).toPdf();
}

// The text of an English `page` without its continuation header (the patient's name,
// shortened when long, and the date of 2025-03-05); none when a later page has no
// such header, or the first page has one.
std::optional<QString> withoutContinuationHeader(PdfReadBack& pdf, int page) {
    // The pattern is anchored to the start of the page and lazy, so it ends at the first date. On
    // the last page the footer's own date therefore stays in the returned text and can still be
    // counted.
    const QString text = pdf.text(page);
    static const QRegularExpression header(QStringLiteral("^Patient:.*?Date:2025-03-05"));
    const QRegularExpressionMatch match = header.match(text);
    // One comparison covers both errors: a first page with the header gives true != false, and a
    // later page without it gives false != true.
    if (match.hasMatch() != (page > 0))
        return std::nullopt;
    return page > 0 ? text.mid(match.capturedLength()) : text;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test it is named after. The settings, the fixed clock and the image allocation limit belong to
// the whole process, so a test that changes the clock or the limit has to put it back.
class PrescriptionDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and again before every data row, so settings from one row do
    // not reach the next.
    void init() { useSettings({{QStringLiteral("locale"), QStringLiteral("en")}}); }

    void shortPrescriptionIsOneA4PageInCairo() {
        // This replaces what init set, so the locale is given again beside the phone number.
        useSettings({{QStringLiteral("locale"), QStringLiteral("en")}, {QStringLiteral("clinic_phone"), QStringLiteral("0223456789")}});
        const QByteArray bytes = pdfOf(patient(), prescription());
        PdfReadBack pdf(bytes);
        QVERIFY(pdf.isValid());
        QCOMPARE(pdf.pageCount(), 1);
        // A4 is 210 x 297 mm, about 595.3 x 841.9 points; toSize rounds that to 595 x 842.
        QCOMPARE(pdf.pageSize(0).toSize(), QSize(595, 842));
        // The faces are embedded subsets of Cairo; Helvetica has no Arabic letters.
        QVERIFY(bytes.contains("Cairo-Regular"));
        QVERIFY(bytes.contains("Cairo-Bold"));
        QVERIFY(bytes.contains("/FontFile2"));
        QVERIFY(!bytes.contains("Helvetica"));
        // Nothing falls back to a face of the machine (the direction marks of values had DejaVu embedded).
        const QRegularExpression baseFont(QStringLiteral("/BaseFont /([A-Za-z+-]+)"));
        // Looks at each font the file names, so one foreign face fails even when both Cairo faces
        // are there. With no match the loop would check nothing; the searches for the two faces
        // above cover that case.
        for (const QRegularExpressionMatch& face : baseFont.globalMatch(QString::fromLatin1(bytes)))
            QVERIFY2(face.captured(1).startsWith(QStringLiteral("Cairo-")), qPrintable(face.captured(1)));
        QVERIFY2(bytes.size() < 150 * 1024, QByteArray::number(bytes.size()));
        // One page carries no page number.
        QVERIFY(!pdf.text(0).contains(QStringLiteral("1/1")));
        QVERIFY(pdf.text(0).contains(QStringLiteral("PoweredbyTessaloran")));
        QVERIFY(pdf.text(0).contains(QStringLiteral("Date:2025-03-05")));
    }

    // One flag serves two checks: numberAtLeft says where the number column stands, and also on
    // which side the doctor's name stands in the header.
    void tableRunsInTheDocumentsDirection_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("numberColumn");
        QTest::addColumn<QString>("nameColumn");
        QTest::addColumn<bool>("numberAtLeft");
        QTest::newRow("Arabic") << "ar" << "م" << "الدواء" << false;
        QTest::newRow("no language set: Arabic") << "" << "م" << "الدواء" << false;
        QTest::newRow("English") << "en" << "#" << "Medicine" << true;
    }
    void tableRunsInTheDocumentsDirection() {
        QFETCH(QString, locale);
        QFETCH(QString, numberColumn);
        QFETCH(QString, nameColumn);
        QFETCH(bool, numberAtLeft);
        Settings settings{{QStringLiteral("doctor_name"), QStringLiteral("DoctorName")},
                          {QStringLiteral("clinic_name"), QStringLiteral("ClinicName")}};
        // An empty locale leaves the key out of the settings, so that row tests a store without a
        // language.
        if (!locale.isEmpty())
            settings.insert(QStringLiteral("locale"), locale);
        useSettings(settings);
        PdfReadBack pdf(pdfOf(patient(), prescription()));
        const auto number = pdf.where(0, numberColumn);
        const auto name = pdf.where(0, nameColumn);
        // where() gives nothing for a text that is not on the page. The check has to come first
        // because the boxes are dereferenced next, and a failing QVERIFY leaves the function.
        QVERIFY(number && name);
        // Centres are compared rather than edges, so the width of each text does not matter. In
        // English the number is left of the name, true against true; in Arabic it is right of it,
        // false against false.
        QCOMPARE(number->center().x() < name->center().x(), numberAtLeft);
        // The doctor's name at the start side, the clinic's name at the other end.
        const auto doctor = pdf.where(0, QStringLiteral("DoctorName"));
        const auto clinic = pdf.where(0, QStringLiteral("ClinicName"));
        QVERIFY(doctor && clinic);
        QCOMPARE(doctor->center().x() < clinic->center().x(), numberAtLeft);
    }

    // Arabic letters change their form with their neighbours, so the page holds shaped glyphs.
    // Finding the plain letters in reading order shows that those glyphs still map back to the
    // text as it was typed.
    void arabicLettersAreShapedAndReadBack() {
        useSettings({{QStringLiteral("clinic_name"), QStringLiteral("عيادة النور")}});
        PdfReadBack pdf(pdfOf(patient({.name = QStringLiteral("أحمد محمود")}), prescription()));
        QVERIFY(pdf.text(0).contains(QStringLiteral("عيادةالنور")));
        QVERIFY(pdf.text(0).contains(QStringLiteral("أحمدمحمود")));
        // This one is a label of the document, not a stored value, and it is Arabic because the
        // settings above name no locale.
        QVERIFY(pdf.text(0).contains(QStringLiteral("الأدويةالموصوفة")));
    }

    // The document is Arabic here, so a line laid out from right to left would put the label on
    // the right of the number.
    void headerPhoneLineReadsLeftToRight() {
        useSettings({{QStringLiteral("clinic_phone"), QStringLiteral("0223456789")}});
        PdfReadBack pdf(pdfOf(patient(), prescription()));
        const auto label = pdf.where(0, QStringLiteral("هاتف"));
        const auto number = pdf.where(0, QStringLiteral("0223456789"));
        QVERIFY(label && number);
        // Comparing the label's right edge with the number's left edge also rules out an overlap,
        // which comparing centres would miss.
        QVERIFY(label->right() <= number->left());
    }

    void patientBoxShowsThePairsThatHaveValues_data() {
        QTest::addColumn<Patient>("who");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // A patient with nothing but a name has no value in the other fields, and a missing value
        // prints no label either.
        QTest::newRow("name only") << patient() << QStringList{"Patient:SarahJohnson"}
                                   << QStringList{"Phone:", "Age:", "Gender:", "BloodType:"};
        QTest::newRow("blank phone and birth date")
            << patient({.phone = QString(), .dateOfBirth = QString()}) << QStringList{"Patient:"}
            << QStringList{"Phone:", "Age:"};
        // Gender differs from phone and birth date: a value that is present but empty still prints
        // its label, while a gender that was not set prints none, as in the first row.
        QTest::newRow("empty gender still printed")
            << patient({.gender = QString()}) << QStringList{"Gender:"} << QStringList{"BloodType:"};
        // The age on the day the prescription was written, not today's.
        QTest::newRow("everything")
            << patient({.phone = QStringLiteral("+1 555 0142"), .dateOfBirth = QStringLiteral("2000-06-01"),
                        .gender = QStringLiteral("أنثى"), .bloodType = QStringLiteral("AB-")})
            << QStringList{"Phone:+15550142", "Age:24yrs", "Gender:Female", "BloodType:AB"} << QStringList();
    }
    void patientBoxShowsThePairsThatHaveValues() {
        QFETCH(Patient, who);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        // With the clock in 2031 a patient born on 2000-06-01 is 30. The expected 24 is the age on
        // 2025-03-05, so a document that used today's date would fail.
        Clock::setFixed(QDateTime(QDate(2031, 1, 1), QTime(9, 0)));
        PdfReadBack pdf(pdfOf(who, prescription()));
        // The clock goes back before the first check, because a failing check returns at once and
        // would leave the later tests in 2031.
        Clock::useSystemTime();
        const QString text = pdf.text(0);
        for (const QString& pair : shown)
            QVERIFY2(text.contains(pair), qPrintable(pair + " in " + text));
        for (const QString& pair : absent)
            QVERIFY2(!text.contains(pair), qPrintable(pair));
    }

    // An optional without a value and an optional holding an empty text are two inputs that must
    // give the same page.
    void emptyDiagnosisAndNotesLeaveTheirSectionsOut_data() {
        QTest::addColumn<std::optional<QString>>("diagnosis");
        QTest::addColumn<std::optional<QString>>("notes");
        QTest::newRow("none") << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString()) << std::optional<QString>(QString());
    }
    void emptyDiagnosisAndNotesLeaveTheirSectionsOut() {
        QFETCH(std::optional<QString>, diagnosis);
        QFETCH(std::optional<QString>, notes);
        PdfReadBack pdf(pdfOf(patient(), prescription(1, diagnosis, notes)));
        const QString text = pdf.text(0);
        QVERIFY(!text.contains(QStringLiteral("Diagnosis")));
        QVERIFY(!text.contains(QStringLiteral("Notes")));
        // The table title must remain, so a page that came out blank cannot pass the two checks
        // above.
        QVERIFY(text.contains(QStringLiteral("PrescribedMedications")));
    }

    void longPrescriptionContinuesOnFurtherPages() {
        // Both parts that can cross a page end are long here: the table has 60 rows, and the notes
        // repeat a sentence of 13 characters 120 times, 1,560 characters in all.
        PdfReadBack pdf(pdfOf(patient(), prescription(60, QStringLiteral("Acute bronchitis"),
                                                      QStringLiteral("Drink water. ").repeated(120))));
        const int pages = pdf.pageCount();
        QVERIFY2(pages >= 3, QByteArray::number(pages));
        QString all;
        // Each page is checked alone, while its text without the continuation header is gathered
        // in all. The counts after the loop then see every row and sentence across the page
        // breaks.
        for (int page = 0; page < pages; ++page) {
            const std::optional<QString> body = withoutContinuationHeader(pdf, page);
            QVERIFY2(body, qPrintable(pdf.text(page)));
            const QString text = *body;
            all += text;
            QCOMPARE(pdf.pageSize(page).toSize(), QSize(595, 842));
            // Pages are numbered from 1 with the total behind: of three pages, the first reads 1/3
            // and the last 3/3.
            QVERIFY2(text.contains(QStringLiteral("%1/%2").arg(page + 1).arg(pages)), qPrintable(text));
            // A page that continues the table repeats its header.
            if (text.contains(QStringLiteral("Drug")))
                QVERIFY(text.contains(QStringLiteral("#MedicineFormDosageFrequencyDuration")));
            // Nothing is drawn over the footer or beyond the margins.
            const QRectF bounds = pdf.textBounds(page);
            // The margins are 40 points, with one point of tolerance: text may start at 39 and
            // must end by 803 of the page's 842 points.
            QVERIFY2(bounds.top() >= 40 - 1 && bounds.bottom() <= 842 - 40 + 1, qPrintable(QString::number(bounds.bottom())));
            // The signature and the date only at the bottom of the last page.
            QCOMPARE(text.contains(QStringLiteral("Date:2025-03-05")), page == pages - 1);
        }
        // The form is part of the searched text because Drug1 alone would also be found in Drug10
        // to Drug19. Exactly one match shows that a row was neither lost nor repeated at a page
        // break.
        for (int number = 1; number <= 60; ++number)
            QCOMPARE(all.count(QStringLiteral("Drug%1Tablet").arg(number)), 1);
        // A line of the notes that was dropped or drawn twice at a page end would change this
        // count.
        QCOMPARE(all.count(QStringLiteral("Drinkwater.")), 120);
    }

    // Two ways of wrapping in one row: the name has spaces to break at, while the dosage is a
    // single word that has to be cut inside its column.
    void longCellsWrapWithinThePage() {
        const QString name = QStringLiteral("Amoxicillin clavulanate potassium extended release tablets ").repeated(4);
        Prescription::Fields fields{.id = QStringLiteral("rx"), .patientId = QStringLiteral("p1"),
                                    .medications = {Medication({.name = name, .dosage = QStringLiteral("875mg/125mg").repeated(6)})},
                                    .createdAt = at("2025-03-05T15:07:00.000")};
        PdfReadBack pdf(pdfOf(patient(), Prescription(fields)));
        QCOMPARE(pdf.pageCount(), 1);
        // The spaces are removed from a copy of the name to match the read text. The match also
        // shows that the lines of the wrapped cell come back in order, with no other cell's text
        // between them.
        QVERIFY(pdf.text(0).contains(QString(name).remove(u' ')));
        // A word longer than its column breaks inside; nothing passes the margins.
        QVERIFY(pdf.text(0).contains(QStringLiteral("875mg/125mg").repeated(6)));
        // Left and right are the edges at risk here: text must lie between 39 and 556 points, the
        // 40-point margins with one point of tolerance.
        const QRectF bounds = pdf.textBounds(0);
        QVERIFY2(bounds.left() >= 40 - 1 && bounds.right() <= 595 - 40 + 1,
                 qPrintable(QStringLiteral("%1 to %2").arg(bounds.left()).arg(bounds.right())));
    }

    // Texts longer than a page are cut between lines and continue on the next pages:
    // every character is printed once (twice for the doctor, in the header and the
    // footer), and nothing is drawn outside the margins or over the footer.
    void longTextsContinueOnTheNextPages_data() {
        // The field column chooses which single text is made long, and times is how often that
        // whole text must be found over all pages.
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("unbroken");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("times");
        QTest::newRow("dosage of 2,500 characters") << "dosage" << false << 2500 << 1;
        QTest::newRow("dosage, one word of 2,500 characters") << "dosage" << true << 2500 << 1;
        QTest::newRow("medicine name, one word of 4,000 characters") << "name" << true << 4000 << 1;
        QTest::newRow("diagnosis, one word of 20,000 characters") << "diagnosis" << true << 20000 << 1;
        QTest::newRow("clinic name of 6,000 characters") << "clinic_name" << false << 6000 << 1;
        QTest::newRow("clinic address of 12,000 characters") << "clinic_address" << false << 12000 << 1;
        QTest::newRow("doctor name of 6,000 characters") << "doctor_name" << false << 6000 << 2;
        QTest::newRow("patient name of 12,000 characters") << "patient" << false << 12000 << 1;
    }
    void longTextsContinueOnTheNextPages() {
        QFETCH(QString, field);
        QFETCH(bool, unbroken);
        QFETCH(int, length);
        QFETCH(int, times);
        // Numbered words, each printed whole; or one word of a letter no label has.
        QStringList words;
        // A word is five characters and takes a space, so a length of 2500 gives 417 words, w0000
        // to w0416. Four digits behind a w keep one word from being found inside another, which
        // the count of each word below needs.
        for (int i = 0; words.size() * 6 < length; ++i)
            words.append(QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0')));
        const QString text = unbroken ? QString(length, u'x') : words.join(u' ');
        Settings settings{{QStringLiteral("locale"), QStringLiteral("en")}};
        // For the clinic and the doctor the field column is the settings key itself; its other
        // values select a field of the records below.
        if (field.startsWith(QStringLiteral("clinic_")) || field == QStringLiteral("doctor_name"))
            settings.insert(field, text);
        useSettings(settings);
        // This local hides the helper medication() for the rest of the test. Its short defaults
        // are replaced only when the field under test is the dosage or the name.
        Medication::Fields medication{.name = QStringLiteral("Ventolin"), .dosage = QStringLiteral("5 mg")};
        if (field == QStringLiteral("dosage"))
            medication.dosage = text;
        if (field == QStringLiteral("name"))
            medication.name = text;
        Prescription::Fields fields{.id = QStringLiteral("rx"), .patientId = QStringLiteral("p1"),
                                    .diagnosis = field == QStringLiteral("diagnosis") ? text : QStringLiteral("Flu"),
                                    .medications = {Medication(medication)}, .notes = QStringLiteral("Rest"),
                                    .createdAt = at("2025-03-05T15:07:00.000")};
        // When the patient's name is not the field under test, an empty one is passed and
        // patient() fills in its default.
        PdfReadBack pdf(pdfOf(patient({.name = field == QStringLiteral("patient") ? text : QString()}), Prescription(fields)));
        const int pages = pdf.pageCount();
        // A text that fitted one page would leave the page break untested, so a single page counts
        // as a failure.
        QVERIFY2(pages > 1, QByteArray::number(pages));
        QString all;
        for (int page = 0; page < pages; ++page) {
            const std::optional<QString> printed = withoutContinuationHeader(pdf, page);
            QVERIFY2(printed, qPrintable(pdf.text(page)));
            all += *printed;
            const QRectF bounds = pdf.textBounds(page);
            // The rectangle inside the 40-point margins is 515 x 762 points, widened by one point
            // on every side as tolerance. The message gives the page and its bounds, so a failure
            // shows which edge was passed.
            QVERIFY2(QRectF(40, 40, 595 - 80, 842 - 80).adjusted(-1, -1, 1, 1).contains(bounds),
                     qPrintable(QStringLiteral("page %1: %2,%3 to %4,%5").arg(page + 1).arg(bounds.left()).arg(bounds.top())
                                    .arg(bounds.right()).arg(bounds.bottom())));
        }
        // Once, in the footer, whose end is at the bottom of the last page.
        QCOMPARE(all.count(QStringLiteral("Date:2025-03-05")), 1);
        // An unbroken word is cut wherever a line or a page ends, and other text can stand between
        // its parts, so its letters are counted instead: 6,000 would be wrong by a single lost
        // one. Numbered words stay whole and are counted one by one.
        if (unbroken) {
            QCOMPARE(all.count(u'x'), length * times);
        } else {
            for (const QString& word : words)
                QVERIFY2(all.count(word) == times, qPrintable(word));
        }
        // The long text must not push out or repeat its neighbours. Ventolin and Flu are expected
        // only where the long text has not taken their place; the title and the notes are there
        // for every row.
        QStringList others{QStringLiteral("PrescribedMedications"), QStringLiteral("Rest")};
        if (field != QStringLiteral("name"))
            others.append(QStringLiteral("Ventolin"));
        if (field != QStringLiteral("diagnosis"))
            others.append(QStringLiteral("Flu"));
        for (const QString& other : others)
            QVERIFY2(all.count(other) == 1, qPrintable(other));
        // The notes end above the footer.
        for (int page = 0; page < pages; ++page) {
            const auto signature = pdf.where(page, QStringLiteral("Signature:"));
            const auto notes = pdf.where(page, QStringLiteral("Rest"));
            // The order can be checked only on a page that holds both; where the notes and the
            // signature are on different pages there is nothing to compare.
            if (signature && notes)
                QVERIFY(notes->bottom() < signature->top());
        }
    }

    // Records and settings that look like markup are printed as the characters they hold.
    void storedTextIsPrintedAsTyped_data() {
        // Read as rich text, each kind would lose or change characters: tags would disappear and
        // &amp;&lt; would turn into &<.
        QTest::addColumn<QString>("text");
        QTest::newRow("tags") << "<b>BOLD</b><font color=red>Red</font>";
        QTest::newRow("image") << "<img src=\"file:///tmp/logo.png\">";
        QTest::newRow("link") << "<a href=\"https://example.org\">x</a>";
        QTest::newRow("entity") << "&amp;&lt;";
        QTest::newRow("brackets") << "<>";
    }
    void storedTextIsPrintedAsTyped() {
        QFETCH(QString, text);
        useSettings({{QStringLiteral("locale"), QStringLiteral("en")},
                     {QStringLiteral("clinic_name"), QStringLiteral("clinic") + text},
                     {QStringLiteral("doctor_name"), QStringLiteral("doctor") + text}});
        // The text goes into every printed field at once, each behind its own plain prefix, so the
        // failure message tells which field lost characters.
        Prescription::Fields fields{
            .id = QStringLiteral("rx"), .patientId = QStringLiteral("p1"),
            .diagnosis = QStringLiteral("diagnosis") + text,
            .medications = {Medication({.name = QStringLiteral("medicine") + text, .dosage = QStringLiteral("dosage") + text})},
            .notes = QStringLiteral("notes") + text, .createdAt = at("2025-03-05T15:07:00.000")};
        PdfReadBack pdf(pdfOf(patient({.name = QStringLiteral("patient") + text}), Prescription(fields)));
        const QString printed = pdf.text(0);
        for (const char* field : {"clinic", "doctor", "patient", "diagnosis", "medicine", "dosage", "notes"}) {
            // Spaces inside the tags go too, as in the read text: <font color=red> is looked for
            // as <fontcolor=red>.
            const QString expected = QString(QString::fromLatin1(field) + text).remove(u' ');
            QVERIFY2(printed.contains(expected), qPrintable(expected + " in " + printed));
        }
    }

    // Eight medicines of one line (their generic under each) and a three-line note fit
    // one page, logo and signature included. A longer prescription continues on later
    // pages that start with the patient's name and the date; its signature is on the
    // last page only, with the table's last row, never alone.
    void signatureStaysWithTheTablesEnd_data() {
        QTest::addColumn<int>("medicines");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<int>("noteLines");
        QTest::addColumn<bool>("images");
        QTest::addColumn<int>("pages"); // 0: as many as it takes
        // Adding one medicine at a time moves the end of the table down the page, so the break
        // falls at different places. Each count runs with and without pictures, once on one line
        // and with three note lengths when wrapped: 4 x 2 x (1 + 3) = 32 rows.
        for (int medicines = 5; medicines <= 8; ++medicines) {
            for (const bool images : {false, true}) {
                const char* with = images ? ", logo and signature" : "";
                QTest::addRow("%d one-line, 3-line note%s", medicines, with) << medicines << false << 3 << images << 1;
                for (const int noteLines : {1, 3, 10})
                    QTest::addRow("%d wrapped, %d-line note%s", medicines, noteLines, with)
                        << medicines << true << noteLines << images << 0;
            }
        }
    }
    void signatureStaysWithTheTablesEnd() {
        QFETCH(int, medicines);
        QFETCH(bool, wrapped);
        QFETCH(int, noteLines);
        QFETCH(bool, images);
        QFETCH(int, pages);
        // The folder and its picture are deleted when this object goes out of scope, so it has to
        // live until the document has been built.
        QTemporaryDir folder;
        Settings settings{{QStringLiteral("locale"), QStringLiteral("en")}, {QStringLiteral("doctor_name"), QStringLiteral("DoctorName")}};
        if (images) {
            QImage image(400, 300, QImage::Format_ARGB32);
            image.fill(Qt::blue);
            const QString path = folder.filePath(QStringLiteral("image.png"));
            QVERIFY(image.save(path));
            settings.insert(QStringLiteral("clinic_logo"), path);
            settings.insert(QStringLiteral("doctor_signature"), path);
        }
        useSettings(settings);
        // The list has eight names, as many as the largest row uses; brands.at(i) needs one for
        // each medicine, so more medicines need more names here.
        const QStringList brands{"Panadol", "Augmentin", "Nexium", "Ventolin", "Zyrtec", "Brufen", "Otrivin", "Cataflam"};
        QList<Medication> list;
        for (int i = 0; i < medicines; ++i) {
            // In the wrapped rows the frequency and duration are too long for their columns and
            // instructions add a line under the name, so every table row becomes taller.
            list.append(Medication({.name = brands.at(i), .form = QStringLiteral("Tablet"), .dosage = QStringLiteral("1 tablet"),
                                    .frequency = wrapped ? QStringLiteral("Three times daily after meals for the first week")
                                                         : QStringLiteral("Twice daily"),
                                    .duration = wrapped ? QStringLiteral("Seven days, then every other day") : QStringLiteral("5 days"),
                                    .instructions = wrapped ? std::optional<QString>(QStringLiteral("After meals")) : std::nullopt}));
        }
        // Each line is numbered, so the last one can be recognised on the last page; the lines are
        // joined by line breaks, not spaces, to make the notes as tall as noteLines says.
        QStringList note;
        for (int line = 1; line <= noteLines; ++line)
            note.append(QStringLiteral("Line %1 of the note").arg(line));
        Prescription::Fields fields{.id = QStringLiteral("rx"), .patientId = QStringLiteral("p1"),
                                    .diagnosis = QStringLiteral("Acute bronchitis"), .medications = list,
                                    .notes = note.join(u'\n'), .createdAt = at("2025-03-05T15:07:00.000")};
        PdfReadBack pdf(pdfOf(patient(), Prescription(fields)));
        if (pages > 0)
            QCOMPARE(pdf.pageCount(), pages);
        const int last = pdf.pageCount() - 1;
        for (int page = 0; page <= last; ++page) {
            const std::optional<QString> body = withoutContinuationHeader(pdf, page);
            QVERIFY2(body, qPrintable(pdf.text(page)));
            // The doctor's name heads the first page and signs the last.
            QCOMPARE(body->count(QStringLiteral("DoctorName")), int(page == 0) + int(page == last));
            // The header must end within 70 points of the page's top, 30 below the margin. The box
            // can be dereferenced because a page without the header has already failed above.
            if (page > 0)
                QVERIFY(pdf.where(page, QStringLiteral("Patient:"))->bottom() < 70);
        }
        // The last medicine has to share the page with the signature. If the signature had moved
        // to a page of its own, this name would be missing there.
        QVERIFY2(pdf.text(last).contains(brands.at(medicines - 1)), qPrintable(pdf.text(last)));
        QVERIFY(pdf.text(last).contains(QStringLiteral("Line%1ofthenote").arg(noteLines)));
    }

    // A word longer than its column breaks inside its own cell; the column labels and
    // the other cells keep their words whole, each on one line.
    void longWordBreaksInItsOwnCell_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("oneLine");
        // The first five texts are column labels and follow the language; the last two are stored
        // values and print as typed in both.
        QTest::newRow("English") << "en" << QStringList{"Medicine", "Form", "Dosage", "Frequency", "Duration", "Twice daily", "7 days"};
        QTest::newRow("Arabic") << "ar" << QStringList{"الدواء", "الشكل", "الجرعة", "التكرار", "المدة", "Twice daily", "7 days"};
    }
    void longWordBreaksInItsOwnCell() {
        QFETCH(QString, locale);
        QFETCH(QStringList, oneLine);
        useSettings({{QStringLiteral("locale"), locale}});
        // The word has 22 letters and is repeated 8 times, so 176 letters come without a place to
        // break.
        const QString word = QStringLiteral("Amoxicillinclavulanate").repeated(8);
        Prescription::Fields fields{.id = QStringLiteral("rx"), .patientId = QStringLiteral("p1"),
                                    .medications = {Medication({.name = word, .form = QStringLiteral("Tablet"),
                                                                .dosage = QStringLiteral("1"), .frequency = QStringLiteral("Twice daily"),
                                                                .duration = QStringLiteral("7 days")})},
                                    .createdAt = at("2025-03-05T15:07:00.000")};
        PdfReadBack pdf(pdfOf(patient(), Prescription(fields)));
        QCOMPARE(pdf.pageCount(), 1);
        const auto broken = pdf.where(0, word);
        QVERIFY(broken);
        // More than 20 points of height means several lines, since one line stays under 16 in the
        // check below. The sides may reach from 39 to 556 points, the margins with one point of
        // tolerance.
        QVERIFY2(broken->height() > 20 && broken->left() >= 39 && broken->right() <= 595 - 39,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(broken->x()).arg(broken->y()).arg(broken->width()).arg(broken->height())));
        // A text broken over two lines would have a box covering both, so a height under 16 points
        // shows that it stayed on one.
        for (const QString& text : oneLine) {
            const auto box = pdf.where(0, text);
            QVERIFY2(box && box->height() < 16, qPrintable(text));
        }
    }

    // Under a brand of the catalog its generic, so that the pharmacy can give another
    // brand (also when it is written by another name); then the instructions, in
    // smaller text. A name the catalog does not know, or a generic, gets nothing under it.
    void genericAndInstructionsPrintUnderTheName() {
        // Four cases in order: a brand with instructions, a name the catalog does not know, a
        // generic with empty instructions, and the brand of the first row in Arabic letters.
        Prescription::Fields fields{
            .id = QStringLiteral("rx"), .patientId = QStringLiteral("p1"),
            .medications = {Medication({.name = QStringLiteral("Panadol"), .form = QStringLiteral("Tablet"),
                                        .instructions = QStringLiteral("After meals")}),
                            Medication({.name = QStringLiteral("Homemade Remedy"), .form = QStringLiteral("Tablet")}),
                            Medication({.name = QStringLiteral("Paracetamol"), .form = QStringLiteral("Tablet"),
                                        .instructions = QString()}),
                            Medication({.name = QStringLiteral("بانادول"), .form = QStringLiteral("Syrup")})},
            .createdAt = at("2025-03-05T15:07:00.000")};
        PdfReadBack pdf(pdfOf(patient(), Prescription(fields)));
        const QString text = pdf.text(0);
        // The text is read cell by cell: the column labels, then the row number, then everything
        // in the name cell, then the form. The generic and the instructions standing before Tablet
        // shows that they are in the name's cell.
        QVERIFY2(text.contains(QStringLiteral("#MedicineFormDosageFrequencyDuration1PanadolParacetamolAftermealsTablet")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2HomemadeRemedyTablet")));
        // The form follows the name directly, so the generic is not repeated under itself and the
        // empty instructions print nothing.
        QVERIFY(text.contains(QStringLiteral("3ParacetamolTablet")));
        // The name stays as it was written, in Arabic letters, while the generic under it is the
        // one the first row has.
        QVERIFY(text.contains(QStringLiteral("4بانادولParacetamolSyrup")));
        const auto name = pdf.where(0, QStringLiteral("Panadol"));
        const auto generic = pdf.where(0, QStringLiteral("Paracetamol"));
        const auto instructions = pdf.where(0, QStringLiteral("After meals"));
        QVERIFY(name && generic && instructions);
        // Paracetamol is printed in rows 1, 3 and 4, but only the one in row 1 can lie between
        // Panadol and its instructions.
        QVERIFY(name->bottom() <= generic->top() && generic->bottom() <= instructions->top());
        QVERIFY(instructions->height() < name->height());
    }

    // The age on the day of the prescription and the gender, in the document's language.
    void ageAndGenderInTheDocumentsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateOfBirth");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QStringList>("printed");
        // From 2024-07-01 to 2025-03-05 eight full months have passed. In the next row, from
        // 2025-02-21, it is 12 days: 7 to the end of February and 5 in March.
        QTest::newRow("English, 8 months") << "en" << "2024-07-01" << "ذكر" << QStringList{"Age:8months", "Gender:Male"};
        QTest::newRow("English, 12 days") << "en" << "2025-02-21" << "أنثى" << QStringList{"Age:12days", "Gender:Female"};
        // The stored gender may be in the other language: female prints as أنثى in an Arabic
        // document, just as ذكر prints as Male in an English one.
        QTest::newRow("Arabic, 8 months") << "ar" << "2024-07-01" << "female" << QStringList{"شهور", "أنثى"};
        QTest::newRow("Arabic, 24 years") << "ar" << "2000-06-01" << "Male" << QStringList{"سنة", "ذكر"};
        QTest::newRow("other gender text kept") << "en" << "2000-06-01" << "X" << QStringList{"Age:24yrs", "Gender:X"};
    }
    void ageAndGenderInTheDocumentsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, dateOfBirth);
        QFETCH(QString, gender);
        QFETCH(QStringList, printed);
        useSettings({{QStringLiteral("locale"), locale}});
        const QString text = PdfReadBack(pdfOf(patient({.dateOfBirth = dateOfBirth, .gender = gender}), prescription())).text(0);
        for (const QString& expected : printed)
            QVERIFY2(text.contains(expected), qPrintable(expected + " in " + text));
        // Read this as a condition: if the document is not English, the English unit must not
        // appear. For the English rows it holds whatever the text is.
        QVERIFY(!text.contains(QStringLiteral("yrs")) || locale == QStringLiteral("en"));
    }

    void medicationWithOnlyANameKeepsItsEmptyCells() {
        Prescription::Fields fields{.id = QStringLiteral("rx"), .patientId = QStringLiteral("p1"),
                                    .medications = {Medication({.name = QStringLiteral("Ventolin")})},
                                    .createdAt = at("2025-03-05T15:07:00.000")};
        PdfReadBack pdf(pdfOf(patient(), Prescription(fields)));
        // Duration is the last column label, so the match shows the row starting right after the
        // header although only its name has a value.
        QVERIFY(pdf.text(0).contains(QStringLiteral("Duration1Ventolin")));
    }

    // Medication lines of a damaged list: the readable ones printed, the others counted.
    void damagedMedicationLinesAreCounted_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QString>("note");
        const QString good = QStringLiteral(R"({"name":"Ventolin","dosage":"2 puffs"})");
        // The JSON is well formed, but the dosage is a number where a text is expected, and that
        // makes this one line unreadable.
        const QString numberAsDosage = QStringLiteral(R"({"name":"Panadol","dosage":500})");
        // Of three stored lines the middle one is unreadable, and Zyrtec prints as number 2: the
        // numbers count the printed rows, not the stored ones.
        QTest::newRow("one number as dosage") << "en" << "[" + good + "," + numberAsDosage + R"(,{"name":"Zyrtec"}])"
                                              << QStringList{"1Ventolin", "2puffs", "2Zyrtec"}
                                              << "1 medication line could not be read";
        // The numeric dosage and the bare 7 both count as unreadable, which gives the 2 in the
        // message.
        QTest::newRow("two, in Arabic") << "ar" << "[" + numberAsDosage + "," + good + ",7]"
                                        << QStringList{"Ventolin", "2puffs"} << "تعذرت قراءة 2 من أسطر الأدوية";
        // Text that is not a list has no lines to count, so the message speaks of the whole list,
        // and the table title still prints.
        QTest::newRow("not a list") << "en" << "{oops" << QStringList{"PrescribedMedications"}
                                    << "The medication list could not be read";
        QTest::newRow("all read") << "en" << "[" + good + "]" << QStringList{"1Ventolin"} << "";
    }
    void damagedMedicationLinesAreCounted() {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QStringList, printed);
        QFETCH(QString, note);
        useSettings({{QStringLiteral("locale"), locale}});
        // Medication objects could not express these defects, so a valid prescription is turned
        // into a row, its stored text is replaced, and fromRow has to read the result.
        Row row = prescription().toRow();
        QVariantList values = row.values();
        // Keys and values are in the same order, so the position of the column's name is also that
        // of its value.
        values[row.keys().indexOf(QStringLiteral("medications"))] = stored;
        PdfReadBack pdf(pdfOf(patient(), Prescription::fromRow(Row(row.keys(), values))));
        const QString text = pdf.text(0);
        for (const QString& expected : printed)
            QVERIFY2(text.contains(expected), qPrintable(expected + " in " + text));
        // The unreadable line must disappear as a whole; printing its name without the dosage
        // would hide that something is missing.
        QVERIFY(!text.contains(QStringLiteral("Panadol")));
        // A row that expects no message is checked for both the English and the Arabic wording, so
        // neither can slip in.
        if (note.isEmpty())
            QVERIFY(!text.contains(QStringLiteral("couldnotberead")) && !text.contains(QStringLiteral("تعذرت")));
        else
            QVERIFY2(text.contains(QString(note).remove(u' ')), qPrintable(text));
    }

    // A file that has gone away prints without the picture; one that is there but
    // cannot be used fails the document with a message naming it. A pipe is never
    // opened: the read would wait for a writer for ever.
    void imagesThatCannotBeUsed_data() {
        // The named column holds the words by which the message must call the picture, and reason
        // the words that must explain the failure.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        for (const auto& [key, named] : {std::pair{"clinic_logo", "clinic logo"}, {"doctor_signature", "signature image"}}) {
            QTest::addRow("%s, not an image", key) << key << named << "text" << "";
            QTest::addRow("%s, a folder", key) << key << named << "folder" << "not a regular file";
#ifdef Q_OS_UNIX
            // Pipes are made with mkfifo, which is there only on Unix, so this row and the branch
            // that creates the pipe are compiled under the same condition.
            QTest::addRow("%s, a pipe", key) << key << named << "pipe" << "not a regular file";
#endif
        }
    }
    void imagesThatCannotBeUsed() {
        QFETCH(QString, key);
        QFETCH(QString, named);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // The folder exists but the file does not: this is the picture that has gone away, and the
        // document must still come out on its one page.
        useSettings({{key, folder.filePath(QStringLiteral("moved.png"))}});
        QCOMPARE(PdfReadBack(pdfOf(patient(), prescription())).pageCount(), 1);

        const QString path = folder.filePath(QStringLiteral("chosen.png"));
        if (kind == QStringLiteral("text")) {
            // The file object ends with this branch, which writes out and closes the file before
            // the document tries to read it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not an image");
        } else if (kind == QStringLiteral("folder")) {
            // The folder gets the name of a picture, so only a look at what the path really is can
            // tell them apart.
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("chosen.png")));
#ifdef Q_OS_UNIX
        } else {
            // Only the pipe row comes here. mkfifo returns 0 on success, and mode 0600 lets just
            // the owner read and write.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        }
        useSettings({{key, path}});
        try {
            pdfOf(patient(), prescription());
            // Reached only when nothing was thrown, so a document that quietly left the picture
            // out fails here.
            QFAIL("an image that cannot be used must fail the document");
        } catch (const AppError& error) {
            // The message shows the path in the platform's own form, with backslashes on Windows,
            // so the expected path is converted the same way.
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)), qPrintable(error.message()));
            QVERIFY2(error.message().contains(named), qPrintable(error.message()));
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
    }

    // A photo or a scan far larger than its box is decoded at the size of the box,
    // turned upright first. Qt refuses to decode whole an image past its allocation
    // limit, lowered here so that a small picture stands for a 50-megapixel photo.
    void largeImagesAreReadAtTheSizeOfTheirBox_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<QSize>("embedded"); // in pixels, the box at 300 dpi
        // At 300 dpi a pixel is 0.24 points, so 333 pixels are about 80 points. In both logo rows
        // the longer side gets them and the shape is kept: 4000 x 3000 becomes 333 x 249, and 2480
        // x 3508 becomes 235 x 333.
        QTest::newRow("photo as logo") << "clinic_logo" << "photo.jpg" << QSize(4000, 3000) << false << QSize(333, 249);
        QTest::newRow("scan as logo") << "clinic_logo" << "scan.png" << QSize(2480, 3508) << false << QSize(235, 333);
        QTest::newRow("photo as signature") << "doctor_signature" << "photo.jpg" << QSize(4000, 3000) << false
                                            << QSize(222, 167);
        // Stored as 3000 x 4000 and marked as turned by 90 degrees, this photo is 4000 x 3000 when
        // upright, so the result must equal the row above. Fitting it before turning it would give
        // another size.
        QTest::newRow("photo taken upright as signature") << "doctor_signature" << "turned.jpg" << QSize(3000, 4000) << true
                                                          << QSize(222, 167);
    }
    void largeImagesAreReadAtTheSizeOfTheirBox() {
        QFETCH(QString, key);
        QFETCH(QString, file);
        QFETCH(QSize, stored);
        QFETCH(bool, turned);
        QFETCH(QSize, embedded);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        {
            // The inner block ends the writer, and with it the open file, before the document
            // reads the picture.
            QImage image(stored, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            QImageWriter writer(path);
            // JPEG keeps the turn as orientation data beside the pixels, which are stored
            // unturned, so whoever reads the file has to apply it.
            if (turned)
                writer.setTransformation(QImageIOHandler::TransformationRotate90);
            QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
        }
        // The limit is counted in megabytes and holds for the whole process, so the old value is
        // kept to be put back. Decoded whole, 4000 x 3000 pixels of four bytes take about 46 MB,
        // far over the 16 allowed here.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(16);
        useSettings({{key, path}});
        QByteArray bytes;
        try {
            bytes = pdfOf(patient(), prescription());
        } catch (const AppError& error) {
            // The limit must be restored on this path too, before QFAIL leaves the function.
            QImageReader::setAllocationLimit(limit);
            QFAIL(qPrintable(error.message()));
        }
        QImageReader::setAllocationLimit(limit);
        // The size is taken from the image entry in the PDF itself, that is, from the pixels
        // really embedded. Latin-1 turns each byte into one character, so the binary parts of the
        // file do not disturb the search.
        const QRegularExpressionMatch image =
            QRegularExpression(QStringLiteral("/Subtype /Image\\s+/Width (\\d+)\\s+/Height (\\d+)")).match(QString::fromLatin1(bytes));
        QVERIFY(image.hasMatch());
        QCOMPARE(QSize(image.captured(1).toInt(), image.captured(2).toInt()), embedded);
    }

    void logoAndSignatureAreDrawn() {
        QTemporaryDir folder;
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString logo = folder.filePath(QStringLiteral("logo.png"));
        QVERIFY(image.save(logo));
        // Built with the settings from init, without any picture, as the baseline for the
        // comparison below.
        const QByteArray without = pdfOf(patient(), prescription());
        useSettings({{QStringLiteral("clinic_logo"), logo}, {QStringLiteral("doctor_signature"), logo},
                     {QStringLiteral("locale"), QStringLiteral("en")}});
        const QByteArray with = pdfOf(patient(), prescription());
        // The difference is compared rather than a fixed total, so only the added pictures count.
        // Logo and signature come from the same file here but are two entries.
        QCOMPARE(with.count("/Subtype /Image"), without.count("/Subtype /Image") + 2);
        // The signature image takes the place of the signature line.
        QVERIFY(PdfReadBack(without).text(0).contains(QStringLiteral("Signature:")));
        QVERIFY(!PdfReadBack(with).text(0).contains(QStringLiteral("Signature:")));
    }

    // A printer's paper and margins: the A4 page shrinks into what it can print, never clipped.
    void pageFitsThePrintableArea_data() {
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<qreal>("marginMm");
        // The three papers are about as large as A4, wider but shorter, and much smaller. A5 is
        // 148 x 210 mm, so margins of 25 mm leave 98 x 160 mm, and a whole A4 page must shrink to
        // about 0.47 to fit the width.
        QTest::newRow("A4, small margins") << QPageSize(QPageSize::A4) << 5.0;
        QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << 6.35;
        QTest::newRow("A5, wide margins") << QPageSize(QPageSize::A5) << 25.0;
    }
    void pageFitsThePrintableArea() {
        QFETCH(QPageSize, paper);
        QFETCH(qreal, marginMm);
        // The document is built once, without knowing the paper; only print() meets the writer's
        // page size and margins.
        const PrescriptionDocument document = PrescriptionPdfService::buildDocument(patient(), prescription(40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            const QPageLayout layout(paper, QPageLayout::Portrait, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                     QPageLayout::Millimeter);
            // The layout has to be set before printing starts, because print() draws into the area
            // the writer has at that moment.
            writer.setPageLayout(layout);
            document.print(writer);
        }
        PdfReadBack pdf(bytes);
        // Shrinking must not move the page breaks: the count stays that of the A4 document on
        // every paper.
        QCOMPARE(pdf.pageCount(), document.pageCount());
        // The same layout gives the expected area in points. For Letter, 612 x 792 points, margins
        // of 6.35 mm are 18 points each and leave 576 x 756.
        const QRectF printable = QPageLayout(paper, QPageLayout::Portrait, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                             QPageLayout::Millimeter)
                                     .paintRect(QPageLayout::Point);
        for (int page = 0; page < pdf.pageCount(); ++page) {
            const QRectF bounds = pdf.textBounds(page);
            QVERIFY2(printable.adjusted(-1, -1, 1, 1).contains(bounds),
                     qPrintable(QStringLiteral("text %1,%2 %3x%4").arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())));
            // Finding this line on each page shows that the page was scaled as a whole and this
            // part was not cut off.
            QVERIFY(pdf.text(page).contains(QStringLiteral("PoweredbyTessaloran")));
        }
    }

    void printHandsTheBuiltDocumentToThePrintService() {
        // The test makes its own service, so the shared instance keeps its print service. The
        // recorder is moved into it, and the reference stays valid because the service owns the
        // recorder until the test ends.
        auto recorder = std::make_unique<RecordingPrintService>();
        RecordingPrintService& recording = *recorder;
        PrescriptionPdfService service(std::move(recorder));
        blockingWait(service.printPrescription(patient(), prescription()));
        QCOMPARE(recording.printed().size(), 1);
        QVERIFY(PdfReadBack(recording.printed().constFirst()).text(0).contains(QStringLiteral("Drug1")));

        recording.failWith(QStringLiteral("Printer out of paper"));
        // The printer's failure has to reach the caller as an AppError when the task is waited
        // for, not be swallowed on the way.
        QVERIFY_THROWS_EXCEPTION(AppError, blockingWait(service.printPrescription(patient(), prescription())));

        // A document that cannot be built never reaches the printer.
        recording.failWith({});
        // This source file serves as the logo: it exists and is a regular file, but no picture.
        // The printer's failure was cleared just before, so the exception can come only from
        // building the document.
        useSettings({{QStringLiteral("clinic_logo"), QFINDTESTDATA("tst_PrescriptionDocument.cpp")}});
        QVERIFY_THROWS_EXCEPTION(AppError, blockingWait(service.printPrescription(patient(), prescription())));
        // Still the one document of the first call: neither the failed print nor the document that
        // could not be built was recorded.
        QCOMPARE(recording.printed().size(), 1);
    }
};

// QTEST_MAIN creates a GUI application, which fonts and text drawing need. The moc file is
// included below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(PrescriptionDocumentTest)
#include "tst_PrescriptionDocument.moc"
