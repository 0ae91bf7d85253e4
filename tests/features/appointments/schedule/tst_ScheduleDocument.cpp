/*
 * Builds a clinic's day schedule as a PDF and checks the text read back from it. The document
 * comes by three routes: straight from the builder, through the print action with a recording
 * print service, and from a run of the --export-schedule command. initTestCase fills one shared
 * store that the later tests read, so each case keeps to its own date: 10 March is full, 11 March
 * holds a single foreign booking, 12 March stays empty and 13 March gets a damaged row. Expected
 * page text is written without spaces, the form in which the read-back is compared.
 */
#include "app/ProgramRun.h"
#include "data/AsyncWait.h"
#include "features/document/PdfReadBack.h"
#include "features/document/RecordingPrintService.h"

#include "data/DatabaseService.h"
#include "features/appointments/schedule/SchedulePdfService.h"
#include "features/appointments/schedule/SchedulePrintAction.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/common/MessageBars.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <SQLiteCpp/Database.h>

namespace {

// Dereferences the parse result unchecked, so the text must be a valid timestamp. The damaged row
// further down is therefore written in SQL instead of through this helper.
LocalTimestamp at(const char* text) { return *LocalTimestamp::parse(QString::fromLatin1(text)); }

// The weekday and date are spelled out by hand in the expected headings of both languages, so
// moving this day means changing those too.
const QDate kBusyDay(2025, 3, 10);
// Tied to several other values: the expected "60appointments", the last note "slot59", the
// two-digit slot numbers and the multiplier 37 that shuffles the bookings.
constexpr int kBusyDayAppointments = 60;

// Opens the application-wide services on an in-memory store, so the choice outlives the calling
// test until the next call. Call it before building a document whose words are checked.
void useLanguage(const QString& locale) {
    AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(
        QMap<QString, QString>{{QStringLiteral("locale"), locale}, {QStringLiteral("clinic_name"), QStringLiteral("Nile Clinic")}}));
}

QByteArray schedulePdf(const QDate& day) { return resultOf(SchedulePdfService::buildDocument(day))->toPdf(); }

// The text of every page, one after the other.
QString allText(PdfReadBack& pdf) {
    // Pages are joined with nothing between them, so one forward search can follow the
    // appointments across page breaks.
    QString text;
    for (int page = 0; page < pdf.pageCount(); ++page)
        text += pdf.text(page);
    return text;
}

} // namespace

// The day's schedule as it reaches paper: read back from the PDF.
class ScheduleDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // A busy day booked in no particular order, its notes naming their place in the
    // day ("slot07"); a patient with an Arabic name and a phone; another day's booking.
    void initTestCase() {
        // Qt Test calls this once, before the first test, so the bookings are shared and not
        // rebuilt for each data row.
        AppointmentRepository& book = DatabaseService::instance().appointments();
        PatientRepository& patients = DatabaseService::instance().patients();
        const LocalTimestamp created = at("2025-03-01T09:00:00.000");
        // Only this patient gets a phone, and the bookings below set none, so finding 01001234567
        // on paper shows that the number was taken from the patient's record.
        resultOf(patients.insertPatientRow(Patient({.id = "p1", .name = "أحمد محمود علي", .phone = "01001234567",
                                                     .createdAt = created, .updatedAt = created})
                                               .toRow()));
        resultOf(patients.insertPatientRow(
            Patient({.id = "p2", .name = "Sarah Johnson", .createdAt = created, .updatedAt = created}).toRow()));
        for (int i = 0; i < kBusyDayAppointments; ++i) {
            // 37 and 60 have no common factor, which is why no slot repeats: i = 0, 1, 2, 3 gives
            // 0, 37, 14, 51. Another count needs a multiplier that shares no factor with it.
            const int slot = (i * 37) % kBusyDayAppointments; // every slot once, out of order
            // Ten minutes per slot, in seconds: slot 11 is 6600 s after 08:00, the 9:50 AM looked
            // for in English, and slot 59 falls at 17:50.
            const QTime time = QTime(8, 0).addSecs(slot * 10 * 60);
            // Slot 7 gets 40 repeats of a 16-character phrase, 640 characters, far more than one
            // line of a cell. The other numbers are padded to two digits so that no note is the
            // beginning of another, as "slot1" would be of "slot10".
            const QString note = slot == 7 ? QStringLiteral("slot07 ") + QStringLiteral("long note words ").repeated(40)
                                           : QStringLiteral("slot%1").arg(slot, 2, 10, QLatin1Char('0'));
            // Waiting for each insert keeps the stored order the shuffled one. Even slots go to
            // the Arabic name and odd ones to the English name, so both scripts appear on the
            // page, and slot 3 alone supplies the no-show status that the word lists expect.
            resultOf(book.insertAppointmentRow(Appointment({.id = QStringLiteral("a%1").arg(slot),
                                                            .patientId = slot % 2 ? "p2" : "p1",
                                                            .patientName = slot % 2 ? "Sarah Johnson" : "أحمد محمود علي",
                                                            .date = kBusyDay.toString(Qt::ISODate),
                                                            .time = time.toString(QStringLiteral("HH:mm")),
                                                            .durationMinutes = 15,
                                                            .status = slot == 3 ? "no_show" : "scheduled",
                                                            .notes = note,
                                                            .createdAt = created})
                                                   .toRow()));
        }
        // Booked for the day after, with a note of its own, so a schedule that let in a
        // neighbouring date would show "otherday".
        resultOf(book.insertAppointmentRow(Appointment({.id = "other", .patientId = "p2", .patientName = "Sarah Johnson",
                                                        .date = "2025-03-11", .time = "09:00", .notes = "otherday",
                                                        .createdAt = created})
                                               .toRow()));
    }

    // The columns and the day must be on each page, while the words need to appear just once
    // anywhere in the document.
    void theDayReadsBackInTimeOrderOnPagesWithTheirHeader_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("Arabic") << "ar"
                                << QStringList{"الوقت", "المريض", "الهاتف", "النوع", "المدة", "الحالة", "ملاحظات"}
                                << "الاثنين،10مارس2025"
                                // The reader gives an Arabic line's words in the order they stand on the page.
                                << QStringList{"محمود", "01001234567", "دقيقة", "يحضر", "مجدول", "60موعد"};
        // "NoShow" comes from slot 3, "9:50AM" from slot 11 and the phone from the even slots.
        QTest::newRow("English") << "en"
                                 << QStringList{"Time", "Patient", "Phone", "Type", "Duration", "Status", "Notes"}
                                 << "Monday,10March2025"
                                 << QStringList{"SarahJohnson", "01001234567", "15min", "NoShow", "Scheduled",
                                                "60appointments", "9:50AM"};
    }
    void theDayReadsBackInTimeOrderOnPagesWithTheirHeader() {
        QFETCH(QString, locale);
        QFETCH(QStringList, columns);
        QFETCH(QString, day);
        QFETCH(QStringList, words);
        useLanguage(locale);
        PdfReadBack pdf(schedulePdf(kBusyDay));
        QVERIFY(pdf.isValid());
        // With a single page, the checks for a repeated heading and table header would prove
        // nothing.
        QVERIFY2(pdf.pageCount() >= 2, qPrintable(QString::number(pdf.pageCount())));
        for (int page = 0; page < pdf.pageCount(); ++page) {
            QCOMPARE(pdf.pageSize(page).toSize(), QSize(595, 842));
            const QString text = pdf.text(page);
            // Every page names the day and carries the table's header.
            QVERIFY2(text.contains(day), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
            for (const QString& column : columns)
                QVERIFY2(text.contains(column), qPrintable(QStringLiteral("%1 on page %2").arg(column).arg(page)));
            // Pages are indexed from 0 but numbered from 1, so index 0 of three pages must read
            // "1/3".
            QVERIFY(text.contains(QStringLiteral("%1/%2").arg(page + 1).arg(pdf.pageCount())));
        }
        const QString text = allText(pdf);
        // Each search starts just past the previous hit. If slot 5 were printed before slot 4, the
        // search for "slot05" would begin after it and return -1, so finding all the notes proves
        // the time order.
        qsizetype from = 0;
        for (int slot = 0; slot < kBusyDayAppointments; ++slot) {
            const QString note = QStringLiteral("slot%1").arg(slot, 2, 10, QLatin1Char('0'));
            const qsizetype found = text.indexOf(note, from);
            QVERIFY2(found >= 0, qPrintable(note + QStringLiteral(" after place ") + QString::number(from)));
            from = found + note.size();
        }
        // The long note is there whole, not cut at its cell.
        QCOMPARE(text.count(QStringLiteral("longnotewords")), 40);
        for (const QString& word : words)
            QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" in ") + text.left(400)));
        // Guards the day filter against the 11 March booking.
        QVERIFY(!text.contains(QStringLiteral("otherday")));
    }

    void aDayWithoutAppointmentsSaysSo_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("message");
        QTest::newRow("Arabic") << "ar" << "لاتوجدمواعيد";
        QTest::newRow("English") << "en" << "Noappointments";
    }
    void aDayWithoutAppointmentsSaysSo() {
        QFETCH(QString, locale);
        QFETCH(QString, message);
        useLanguage(locale);
        // No test here books 12 March. Adding an appointment on that date would break both rows.
        PdfReadBack pdf(schedulePdf(QDate(2025, 3, 12)));
        QCOMPARE(pdf.pageCount(), 1);
        QVERIFY2(pdf.text(0).contains(message), qPrintable(pdf.text(0)));
        QVERIFY(pdf.text(0).contains(QStringLiteral("NileClinic")));
    }

    // "Print day" hands the document to the print service; a failed print says why on
    // red, a cancelled dialog says nothing.
    void printDayGoesThroughThePrintService_data() {
        // An empty message means that no bar may be showing afterwards, which is expected of a
        // successful print as well as a cancelled one.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("printed");
        QTest::addColumn<QString>("message");
        QTest::newRow("printed") << QString() << false << 1 << QString();
        QTest::newRow("cancelled") << QString() << true << 0 << QString();
        QTest::newRow("failed") << "The printer is out of paper." << false << 0
                                << "Print failed: The printer is out of paper.";
    }
    void printDayGoesThroughThePrintService() {
        QFETCH(QString, failure);
        QFETCH(bool, cancel);
        QFETCH(int, printed);
        QFETCH(QString, message);
        useLanguage(QStringLiteral("en"));
        // The bar is shared by the whole process, so a message left from an earlier row would be
        // mistaken for this print's.
        MessageBars::instance().dismiss();
        auto recorder = std::make_unique<RecordingPrintService>();
        // Taken before the pointer is moved away below: the print service setting then owns the
        // recorder, and this reference is the test's way to reach it.
        RecordingPrintService& recording = *recorder;
        recording.failWith(failure);
        recording.cancelEveryPrint(cancel);
        SchedulePdfService::instance().setPrintService(std::move(recorder));

        SchedulePrintAction action;
        // Set up before print() so that the change to busy is caught as well as the change back,
        // which makes the two signals counted below.
        QSignalSpy busy(&action, &SchedulePrintAction::busyChanged);
        action.setDay(kBusyDay.toString(Qt::ISODate));
        QVERIFY(action.ready());
        action.print();
        // Checked before the event loop runs again: print() must report busy at once, and the
        // QTRY_VERIFY that follows lets the work finish.
        QVERIFY(action.busy());
        QTRY_VERIFY(!action.busy());
        QCOMPARE(busy.count(), 2);
        QCOMPARE(recording.printed().size(), printed);
        // Cancelled and failed prints record nothing, so there is no first document to read.
        // "slot59" is the day's last note, which shows the paper reaches the end of the schedule.
        if (printed > 0) {
            PdfReadBack paper(recording.printed().constFirst());
            QVERIFY(allText(paper).contains(QStringLiteral("slot59")));
        }
        QCOMPARE(MessageBars::instance().showing(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(MessageBars::instance().text(), message);
    }

    // --export-schedule as a script runs it, on this test's clinic and its settings
    // file, which is not there: the language is Arabic.
    void exportWritesTheDay_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("written") << "day.pdf" << 0 << QString();
        // The temporary folder is new and this subfolder is never created in it, so the file
        // cannot be opened for writing.
        QTest::newRow("unwritable file") << "no-such-folder/day.pdf" << 1 << "could not be written";
    }
    void exportWritesTheDay() {
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const QTemporaryDir folder;
        const QString path = folder.filePath(file);
        const ProgramRun outcome = ProgramRun::of({QStringLiteral("--export-schedule"), kBusyDay.toString(Qt::ISODate), path}, {});
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.errors.contains(message), qPrintable(outcome.errors));
        QFile written(path);
        // Ties the exit code to the file: 0 must leave one behind, and the failed write must not.
        QCOMPARE(written.exists(), exitCode == 0);
        if (exitCode == 0) {
            QVERIFY(written.open(QIODevice::ReadOnly));
            PdfReadBack pdf(written.readAll());
            QVERIFY(pdf.pageCount() >= 2);
            const QString text = allText(pdf);
            // The Arabic title shows that the command used its default language, not the one an
            // earlier test chose with useLanguage.
            QVERIFY(text.contains(QStringLiteral("جدولالمواعيد")));
            QVERIFY(text.indexOf(QStringLiteral("slot00")) < text.indexOf(QStringLiteral("slot59")));
        }
    }

    // A row another program damaged is not silently left out: the paper counts it, and
    // the command writes the rest and exits with 1.
    void anUnreadableAppointmentIsCounted() {
        // Plain SQL can store a created_at that is no timestamp. The two rows have 13 March to
        // themselves and stay in the store, so the busy day's total of 60 is not disturbed.
        resultOf(DatabaseService::instance().run([](SQLite::Database& db) {
            db.exec("INSERT INTO appointments (id, patient_id, patient_name, date, time, duration_minutes, status, "
                    "created_at) VALUES ('good', 'p2', 'Sarah Johnson', '2025-03-13', '09:00', 30, 'scheduled', "
                    "'2025-03-01T09:00:00.000'), ('bad', 'p2', 'Sarah Johnson', '2025-03-13', '10:00', 30, "
                    "'scheduled', 'not a time')");
        }));
        useLanguage(QStringLiteral("en"));
        PdfReadBack pdf(schedulePdf(QDate(2025, 3, 13)));
        const QString text = pdf.text(0);
        // The time and patient columns stand side by side, so the good row reads as one run of
        // text. The bad row must show up as a count of one.
        QVERIFY2(text.contains(QStringLiteral("9:00AMSarahJohnson")) && text.contains(QStringLiteral("1appointmentcouldnotberead")),
                 qPrintable(text));

        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("day.pdf"));
        const ProgramRun outcome = ProgramRun::of({QStringLiteral("--export-schedule"), QStringLiteral("2025-03-13"), path}, {});
        // Exit code 1 does not mean here that nothing was written, unlike the unwritable file
        // above: the schedule is still saved, and the code reports that it is incomplete.
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY2(outcome.errors.contains(QStringLiteral("1 appointment record could not be read")), qPrintable(outcome.errors));
        QVERIFY(QFile::exists(path));
    }

    void onlyADayCanBePrinted() {
        SchedulePrintAction action;
        // Covers no day, a well-formed date that the calendar lacks, and plain words. One action
        // takes them in turn, so ready() is judged again after each setDay.
        for (const QString& day : {QString(), QStringLiteral("2025-02-30"), QStringLiteral("soon")}) {
            action.setDay(day);
            QVERIFY2(!action.ready(), qPrintable(day));
        }
    }
};

// Runs the private slots in the order they are declared, after initTestCase. The .moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ScheduleDocumentTest)
#include "tst_ScheduleDocument.moc"
