#include "app/ProgramRun.h"
#include "data/DatabaseService.h"
#include "data/ReportSample.h"
#include "features/document/PdfReadBack.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The printed report as --export-report writes it, read back as a reader sees it.
class ReportDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void writesThePeriod_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("words"); // blanks dropped, as the read-back gives them
        QTest::addColumn<int>("pages");
        QTest::newRow("a month") << "2025-03" << QStringList{"March2025", "40.0", "20.0", "%"} << 1;
        // Twelve rows of ten columns and the chart on one page, in English too.
        QTest::newRow("a year") << "2025" << QStringList{"2025", "January", "March", "April", "66.7", "December"} << 1;
    }
    void writesThePeriod() {
        QFETCH(QString, period);
        QFETCH(QStringList, words);
        QFETCH(int, pages);
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        {
            DatabaseService database(DocumentsFolder::at(documents));
            addReportSample(database);
        }
        QSettings settings(scratch.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("locale"), QStringLiteral("en"));
        settings.setValue(QStringLiteral("clinic_name"), QStringLiteral("Nile Clinic"));
        settings.sync();
        const QString path = scratch.filePath(QStringLiteral("report.pdf"));
        const ProgramRun outcome = ProgramRun::of({QStringLiteral("--export-report"), period, path},
                                                  {{"TESSALORAN_DOCUMENTS_DIR", documents},
                                                   {"TESSALORAN_SETTINGS_FILE", settings.fileName()}});
        QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        PdfReadBack pdf(file.readAll());
        QVERIFY(pdf.isValid());
        QCOMPARE(pdf.pageCount(), pages);
        QCOMPARE(pdf.pageSize(0).toSize(), QSize(595, 842));
        QString text;
        for (int page = 0; page < pdf.pageCount(); ++page)
            text += pdf.text(page);
        QVERIFY2(text.contains(u"NileClinic"), qPrintable(text));
        for (const QString& word : words)
            QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" in ") + text));
    }

    void aMalformedPeriodIsBadUsage() {
        QTemporaryDir scratch;
        const ProgramRun outcome =
            ProgramRun::of({QStringLiteral("--export-report"), QStringLiteral("2025-3"), scratch.filePath("r.pdf")},
                           {{"TESSALORAN_DOCUMENTS_DIR", scratch.filePath(QStringLiteral("Documents"))}});
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.errors.contains(u"--export-report needs a month as yyyy-MM or a year as yyyy"),
                 qPrintable(outcome.errors));
        QVERIFY(!QFileInfo::exists(scratch.filePath("r.pdf")));
    }
};

QTEST_GUILESS_MAIN(ReportDocumentTest)
#include "tst_ReportDocument.moc"
