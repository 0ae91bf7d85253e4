#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/DatabaseGate.h"
#include "data/Patient.h"
#include "data/ReportSample.h"
#include "data/Clock.h"
#include "features/PageWatch.h"
#include "features/reports/ReportCsv.h"
#include "features/reports/ReportsController.h"

#include <QSignalSpy>
#include <QtTest>

class ReportsControllerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Clock::setFixed(QDateTime(QDate(2025, 6, 15), QTime(10, 0))); }
    void cleanup() { Clock::useSystemTime(); }

    // The page's load starts once QML has set the controller up.
    void startsOnTheCurrentMonthAndLoadsWhenComplete() {
        ClinicFixture clinic;
        ReportsController controller(clinic.database());
        QCOMPARE(controller.selectedYear(), 2025);
        QCOMPARE(controller.selectedMonth(), 6);
        QVERIFY(!controller.hasReport());
        controller.classBegin();
        controller.componentComplete();
        QVERIFY(controller.isLoading());
        QTRY_VERIFY(controller.hasReport() && !controller.isLoading());
        QCOMPARE(controller.counts(), QVariantList({0, 0, 0, 0, 0, 0}));
        // An empty clinic: this year and the next.
        QCOMPARE(controller.years(), QVariantList({2026, 2025}));
    }

    void monthReport_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<QVariantList>("counts");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("noShowRate");
        QTest::newRow("a month without records is a report of zeros")
            << 5 << QVariantList{0, 0, 0, 0, 0, 0} << "0.0%" << 0.0 << "0.0%";
        QTest::newRow("two completed, one cancelled and one no-show of five")
            << 3 << QVariantList{1, 1, 5, 2, 1, 1} << "40.0%" << 0.4 << "20.0%";
        QTest::newRow("two of three") << 4 << QVariantList{0, 0, 3, 2, 0, 0} << "66.7%" << 2.0 / 3.0 << "0.0%";
    }
    void monthReport() {
        QFETCH(int, month);
        QFETCH(QVariantList, counts);
        QFETCH(QString, rate);
        QFETCH(double, fraction);
        QFETCH(QString, noShowRate);
        ClinicFixture clinic({{"locale", "ar"}});
        addReportSample(clinic.database());
        ReportsController controller(clinic.database());
        resultOf(controller.selectMonth(month));
        QVERIFY(!controller.isLoading());
        QVERIFY(controller.hasReport());
        QCOMPARE(controller.selectedMonth(), month);
        QVariantList shown;
        for (const QVariant& count : controller.counts())
            shown.append(count.toInt());
        QCOMPARE(shown, counts);
        // Western digits and a point in the Arabic interface too.
        QCOMPARE(controller.completionRate(), rate);
        QCOMPARE(controller.completedFraction(), fraction);
        QCOMPARE(controller.noShowRate(), noShowRate);
        QCOMPARE(controller.shownMonth(), resultOf(clinic.database().statistics().monthlyReport(2025, month)));
    }

    // Loads are not cancelled: the answer for 2024 comes while 2025 is selected. The
    // page shows the figures only when no load runs: only 2025's are ever on show.
    void anEarlierYearsAnswerIsNeverShown() {
        ClinicFixture clinic;
        addReportSample(clinic.database());
        ReportsController controller(clinic.database());
        resultOf(controller.selectMonth(3));
        QList<int> shownYears;
        QList<bool> loading;
        const auto look = [&] {
            if (!controller.isLoading() && controller.hasReport())
                shownYears.append(controller.report()->year);
        };
        connect(&controller, &ReportsController::reportChanged, look);
        connect(&controller, &LoadingController::loadingChanged, [&] {
            loading.append(controller.isLoading());
            look();
        });
        // 2024's answer cannot come while 2024 is still the selection.
        DatabaseGate gate(clinic.database());
        QCoro::Task<> earlier = controller.selectYear(2024);
        QCoro::Task<> later = controller.selectYear(2025);
        gate.release();
        resultOf(std::move(later));
        resultOf(std::move(earlier));
        QCOMPARE(QSet<int>(shownYears.cbegin(), shownYears.cend()), QSet<int>{2025});
        QCOMPARE(controller.counts().at(2).toInt(), 5);
        QVERIFY(!controller.isLoading());
        // The spinner stayed until 2025's answer came.
        QCOMPARE(loading.indexOf(false), loading.size() - 1);
    }

    // A month of the year on show is its entry: no read, no spinner.
    void aMonthOfTheYearOnShowNeedsNoRead() {
        ClinicFixture clinic;
        addReportSample(clinic.database());
        ReportsController controller(clinic.database());
        resultOf(controller.selectMonth(3));
        QSignalSpy loads(&controller, &LoadingController::loadingChanged);
        QSignalSpy shown(&controller, &ReportsController::shownMonthChanged);
        resultOf(controller.selectMonth(4));
        QCOMPARE(loads.count(), 0);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(controller.counts().at(2).toInt(), 3);
        QCOMPARE(controller.period(), QStringLiteral("أبريل 2025"));
    }

    void changingTheYearLoadsThatYear() {
        ClinicFixture clinic;
        addReportSample(clinic.database());
        ReportsController controller(clinic.database());
        resultOf(controller.selectMonth(3));
        resultOf(controller.selectYear(2024));
        QCOMPARE(controller.selectedYear(), 2024);
        QCOMPARE(controller.counts(), QVariantList({0, 0, 0, 0, 0, 0}));
    }

    // From the first year that holds records to next year; a slip of the keyboard
    // centuries back does not fill the selector.
    void yearsRunFromTheFirstRecordToNextYear_data() {
        QTest::addColumn<QString>("created");
        QTest::addColumn<int>("first");
        QTest::newRow("a patient of 2022") << "2022-11-05T10:00:00.000" << 2022;
        QTest::newRow("a year 212 typed for 2012") << "0212-01-01T10:00:00.000" << 1900;
    }
    void yearsRunFromTheFirstRecordToNextYear() {
        QFETCH(QString, created);
        QFETCH(int, first);
        ClinicFixture clinic;
        addReportSample(clinic.database());
        const LocalTimestamp at = *LocalTimestamp::parse(created);
        resultOf(clinic.database().patients().insertPatientRow(
            Patient({.id = "old", .name = "Huda", .createdAt = at, .updatedAt = at}).toRow()));
        ReportsController controller(clinic.database());
        resultOf(controller.load());
        QVariantList expected;
        for (int year = 2026; year >= first; --year)
            expected.append(year);
        QCOMPARE(controller.years(), expected);
    }

    // The CSV read back as a spreadsheet program reads it: the byte-order mark, comma
    // separated fields, Arabic names in the Arabic interface.
    void exportsTheFiguresOnShow_data() {
        QTest::addColumn<bool>("wholeYear");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::newRow("the month") << false << "tessaloran_report_2025-03.csv" << 1;
        QTest::newRow("the whole year") << true << "tessaloran_report_2025.csv" << 12;
    }
    void exportsTheFiguresOnShow() {
        QFETCH(bool, wholeYear);
        QFETCH(QString, name);
        QFETCH(int, rows);
        ClinicFixture clinic({{"locale", "ar"}});
        addReportSample(clinic.database());
        ReportsController controller(clinic.database());
        resultOf(controller.selectMonth(3));
        QCOMPARE(controller.exportName(wholeYear), name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        MessagesShown messages;
        controller.exportCsv(path, wholeYear);
        QCOMPARE(messages.list, QStringList({"Success: تم تصدير التقرير: " + path}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), rows + 1);
        QCOMPARE(lines.first().section(u',', 0, 2), QStringLiteral("الشهر,مرضى جدد,الوصفات الطبية"));
        QVERIFY(lines.contains(QStringLiteral("مارس 2025,1,1,5,2,1,1,1,40.0,20.0")));
        if (wholeYear)
            QCOMPARE(lines.last().section(u',', 0, 0), QStringLiteral("ديسمبر 2025"));
    }

    void aFailedExportSaysWhy() {
        ClinicFixture clinic({{"locale", "en"}});
        ReportsController controller(clinic.database());
        resultOf(controller.load());
        QTemporaryDir folder;
        MessagesShown messages;
        controller.exportCsv(folder.filePath(QStringLiteral("missing/report.csv")), true);
        QCOMPARE(messages.list.size(), 1);
        QVERIFY2(messages.list.first().startsWith(u"Failure: Export failed: "), qPrintable(messages.list.first()));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
    }

    void csvFields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "مارس 2025" << "مارس 2025";
        QTest::newRow("a comma") << "Clinic, Cairo" << "\"Clinic, Cairo\"";
        QTest::newRow("a quote") << "the \"new\" ones" << "\"the \"\"new\"\" ones\"";
        QTest::newRow("a line break") << "a\nb" << "\"a\nb\"";
        QTest::newRow("an Arabic comma is no separator") << "مرضى، جدد" << "مرضى، جدد";
    }
    void csvFields() {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(ReportCsv::field(text), field);
    }

    // The Arabic names in the English interface too.
    void monthNamesAreArabic() {
        ClinicFixture clinic({{"locale", "en"}});
        const QStringList names = ReportsController::monthNames();
        QCOMPARE(names.size(), 12);
        QCOMPARE(names.at(0), QStringLiteral("يناير"));
        QCOMPARE(names.at(2), QStringLiteral("مارس"));
        QCOMPARE(names.at(11), QStringLiteral("ديسمبر"));
    }

    // A failed load clears the figures of the month before and says why: March's
    // counts never stand under April's name. The first failure leaves no report at
    // all, never a report of zeros; the next load that works shows its own month.
    void failedLoadsClearTheReportAndSayWhy() {
        ClinicFixture clinic;
        addReportSample(clinic.database());
        ReportsController controller(clinic.database());
        resultOf(controller.selectMonth(3));
        QCOMPARE(controller.period(), QStringLiteral("مارس 2025"));

        clinic.execute("ALTER TABLE appointments RENAME TO gone");
        MessagesShown messages;
        resultOf(controller.selectYear(2024));
        QCOMPARE(messages.list, QStringList({"Failure: no such table: appointments"}));
        QCOMPARE(controller.loadError(), QStringLiteral("no such table: appointments"));
        QVERIFY(!controller.isLoading());
        QVERIFY(!controller.hasReport());
        QCOMPARE(controller.period(), QString());
        QCOMPARE(controller.counts(), QVariantList({0, 0, 0, 0, 0, 0}));
        QCOMPARE(controller.selectedYear(), 2024);

        ReportsController first(clinic.database());
        resultOf(first.load());
        QVERIFY(!first.hasReport());
        QCOMPARE(first.loadError(), QStringLiteral("no such table: appointments"));

        clinic.execute("ALTER TABLE gone RENAME TO appointments");
        resultOf(controller.load());
        QCOMPARE(controller.loadError(), QString());
        QCOMPARE(controller.period(), QStringLiteral("مارس 2024"));
        QCOMPARE(controller.counts().at(2).toInt(), 0);
    }

    // A patient registered anywhere counts in this month's report without a reload by hand.
    void followsTheStore() {
        ClinicFixture clinic;
        ReportsController controller(clinic.database());
        resultOf(controller.load());
        QVERIFY(reloadedBy(controller, [&] {
            const LocalTimestamp registered = *LocalTimestamp::parse(u"2025-06-10T09:00:00.000");
            resultOf(clinic.database().patients().insertPatientRow(
                Patient({.id = "p1", .name = "Huda", .createdAt = registered, .updatedAt = registered}).toRow()));
        }));
        QCOMPARE(controller.counts(), QVariantList({1, 0, 0, 0, 0, 0}));
    }

    void closedControllerPublishesNothing() {
        ClinicFixture clinic;
        ReportsController controller(clinic.database());
        QSignalSpy reported(&controller, &ReportsController::reportChanged);
        QSignalSpy loads(&controller, &LoadingController::loadingChanged);
        controller.close();
        resultOf(controller.load());
        addReportSample(clinic.database());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reported.count(), 0);
        QCOMPARE(loads.count(), 0);
        QVERIFY(!controller.hasReport());
    }
};

QTEST_GUILESS_MAIN(ReportsControllerTest)
#include "tst_ReportsController.moc"
