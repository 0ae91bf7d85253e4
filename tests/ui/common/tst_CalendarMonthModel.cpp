#include "data/Clock.h"
#include "ui/common/CalendarMonthModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

QDate cellDate(const CalendarMonthModel& model, int index) {
    return model.data(model.index(index), CalendarMonthModel::DateRole).toDate();
}

bool cellFlag(const CalendarMonthModel& model, int index, CalendarMonthModel::Role role) {
    return model.data(model.index(index), role).toBool();
}

int cellOf(const CalendarMonthModel& model, QDate date) {
    for (int i = 0; i < CalendarMonthModel::kCells; ++i) {
        if (cellDate(model, i) == date)
            return i;
    }
    return -1;
}

} // namespace

class CalendarMonthModelTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Clock::setFixed(QDateTime(QDate(2025, 6, 15), QTime(10, 0))); }
    void cleanup() { Clock::useSystemTime(); }

    void monthGridStartsOnTheLanguagesFirstWeekday_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("weekdays");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<QString>("title");
        QTest::newRow("English: Sunday first") << "en" << QStringList{"S", "M", "T", "W", "T", "F", "S"}
                                               << QDate(1990, 2, 25) << "March 1990";
        QTest::newRow("Arabic: Saturday first") << "ar" << QStringList{"س", "ح", "ن", "ث", "ر", "خ", "ج"}
                                                << QDate(1990, 2, 24) << "مارس ١٩٩٠";
    }
    void monthGridStartsOnTheLanguagesFirstWeekday() {
        QFETCH(QString, code);
        QFETCH(QStringList, weekdays);
        QFETCH(QDate, firstCell);
        QFETCH(QString, title);
        CalendarMonthModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLanguageCode(code);
        model.start(QDate(1990, 3, 5));
        QCOMPARE(model.weekdayNames(), weekdays);
        QCOMPARE(model.monthTitle(), title);
        QCOMPARE(model.rowCount(), 42);
        QCOMPARE(cellDate(model, 0), firstCell);
        for (int i = 1; i < 42; ++i)
            QCOMPARE(cellDate(model, i), firstCell.addDays(i));
        const int fifth = cellOf(model, QDate(1990, 3, 5));
        QVERIFY(cellFlag(model, fifth, CalendarMonthModel::SelectedRole));
        QVERIFY(cellFlag(model, fifth, CalendarMonthModel::InMonthRole));
        QVERIFY(!cellFlag(model, 0, CalendarMonthModel::InMonthRole));
        QCOMPARE(model.data(model.index(fifth), CalendarMonthModel::DayRole).toString(), code == "ar" ? "٥" : "5");
    }

    void datesOutsideTheLimitsCannotBePickedOrShown() {
        CalendarMonthModel model;
        model.setFirstDate(QDate(1900, 1, 1));
        model.setLastDate(QDate(2025, 6, 15));

        model.start(QDate(2030, 1, 1));
        QCOMPARE(model.selectedDate(), QDate(2025, 6, 15));
        QVERIFY(!model.canShowNext());
        model.showNextMonth();
        QCOMPARE(model.shownMonth(), 6);
        const int tomorrow = cellOf(model, QDate(2025, 6, 16));
        QVERIFY(!cellFlag(model, tomorrow, CalendarMonthModel::SelectableRole));
        model.selectCell(tomorrow);
        QCOMPARE(model.selectedDate(), QDate(2025, 6, 15));
        QVERIFY(cellFlag(model, cellOf(model, QDate(2025, 6, 15)), CalendarMonthModel::TodayRole));

        model.start(QDate(1850, 5, 5));
        QCOMPARE(model.selectedDate(), QDate(1900, 1, 1));
        QVERIFY(!model.canShowPrevious());
        model.showPreviousMonth();
        QCOMPARE(model.shownYear(), 1900);
        QCOMPARE(model.shownMonth(), 1);
        QVERIFY(!cellFlag(model, cellOf(model, QDate(1899, 12, 31)), CalendarMonthModel::SelectableRole));
    }

    void theYearListReaches1900AtOnce() {
        CalendarMonthModel model;
        model.setFirstDate(QDate(1900, 1, 1));
        model.setLastDate(QDate(2025, 6, 15));
        model.start(QDate(2000, 8, 20));
        QCOMPARE(model.years().size(), 126);
        QCOMPARE(model.years().first(), 1900);
        QCOMPARE(model.shownYearIndex(), 100);

        model.showYear(1900);
        QCOMPARE(model.shownYear(), 1900);
        QCOMPARE(model.shownMonth(), 8);
        // The selection stays until a day is picked.
        QCOMPARE(model.selectedDate(), QDate(2000, 8, 20));
        model.selectCell(cellOf(model, QDate(1900, 8, 3)));
        QCOMPARE(model.selectedDate(), QDate(1900, 8, 3));

        // The shown month of a year beyond the last month stops at the last month.
        model.showYear(2025);
        QCOMPARE(model.shownMonth(), 6);
    }

    void monthArrowsCrossYears() {
        CalendarMonthModel model;
        model.start(QDate(1999, 12, 31));
        model.showNextMonth();
        QCOMPARE(model.shownYear(), 2000);
        QCOMPARE(model.shownMonth(), 1);
        model.showPreviousMonth();
        model.showPreviousMonth();
        QCOMPARE(model.shownYear(), 1999);
        QCOMPARE(model.shownMonth(), 11);
        const int december = cellOf(model, QDate(1999, 12, 1));
        QVERIFY(december > 0);
        QVERIFY(!cellFlag(model, december, CalendarMonthModel::InMonthRole));
    }
};

QTEST_MAIN(CalendarMonthModelTest)
#include "tst_CalendarMonthModel.moc"
