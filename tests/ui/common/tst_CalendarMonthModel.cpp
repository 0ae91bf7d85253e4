/*
 * Drives a month calendar model through its public calls and reads the result back from its 42 day
 * cells, its titles and its year and month lists. Language and limits are set first, then start()
 * picks a date, then the selection or the shown month is moved; afterwards the selected date, the
 * shown month and the cell flags have to agree. The helpers translate between dates and cell
 * positions, so most checks name a date. The clock stands at 15 June 2025 during each test, so
 * "today" does not depend on the day of the run.
 */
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

// Gives the position of a date in the shown grid, or -1 when the six weeks do not include it. With
// a grid that starts on 25 February 1990, 5 March is cell 8.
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
    // Qt Test calls init() before and cleanup() after each test function and each of its data
    // rows, so a failed check does not leave the clock fixed for the next one.
    void init() { Clock::setFixed(QDateTime(QDate(2025, 6, 15), QTime(10, 0))); }
    void cleanup() { Clock::useSystemTime(); }

    void monthGridStartsOnTheLanguagesFirstWeekday_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("weekdays");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<QString>("title");
        // 1 March 1990 is a Thursday: a week from Sunday puts four days of February before it, a
        // week from Saturday five, hence the 25th here and the 24th below.
        QTest::newRow("English: Sunday first") << "en" << QStringList{"S", "M", "T", "W", "T", "F", "S"}
                                               << QDate(1990, 2, 25) << "March 1990";
        // Arabic names with the Latin digits of the whole interface.
        QTest::newRow("Arabic: Saturday first") << "ar" << QStringList{"س", "ح", "ن", "ث", "ر", "خ", "ج"}
                                                << QDate(1990, 2, 24) << "مارس 1990";
    }
    void monthGridStartsOnTheLanguagesFirstWeekday() {
        QFETCH(QString, code);
        QFETCH(QStringList, weekdays);
        QFETCH(QDate, firstCell);
        QFETCH(QString, title);
        CalendarMonthModel model;
        // Attached before the language and the month are set, so the tester also watches the
        // signals of those changes and reports a broken model contract as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLanguageCode(code);
        model.start(QDate(1990, 3, 5));
        QCOMPARE(model.weekdayNames(), weekdays);
        QCOMPARE(model.monthTitle(), title);
        // Six weeks of seven days. Five would not always do: a month of 31 days with six days
        // before it needs 37 cells.
        QCOMPARE(model.rowCount(), 42);
        QCOMPARE(cellDate(model, 0), firstCell);
        for (int i = 1; i < 42; ++i)
            QCOMPARE(cellDate(model, i), firstCell.addDays(i));
        const int fifth = cellOf(model, QDate(1990, 3, 5));
        QVERIFY(cellFlag(model, fifth, CalendarMonthModel::SelectedRole));
        QVERIFY(cellFlag(model, fifth, CalendarMonthModel::InMonthRole));
        QVERIFY(!cellFlag(model, 0, CalendarMonthModel::InMonthRole));
        QCOMPARE(model.data(model.index(fifth), CalendarMonthModel::DayRole).toString(), "5");
        QCOMPARE(model.selectedTitle(), code == "ar" ? "الاثنين، 5 مارس 1990" : "Mon, Mar 5, 1990");
    }

    void datesOutsideTheLimitsCannotBePickedOrShown() {
        CalendarMonthModel model;
        // The limits come before start(), which has to pull a date outside them to the nearer end:
        // 2030 becomes the last date, 1850 the first.
        model.setFirstDate(QDate(1900, 1, 1));
        model.setLastDate(QDate(2025, 6, 15));

        model.start(QDate(2030, 1, 1));
        QCOMPARE(model.selectedDate(), QDate(2025, 6, 15));
        QVERIFY(!model.canShowNext());
        // Asking anyway must change nothing: the model itself holds the limit, not just the button
        // that reads canShowNext().
        model.showNextMonth();
        QCOMPARE(model.shownMonth(), 6);
        // 16 June lies in the shown month but past the last date, so its cell exists and selecting
        // it has to be ignored.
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
        // 1 January 1900 is a Monday, so the grid contains 31 December 1899 whether the week
        // starts on Saturday or Sunday.
        QVERIFY(!cellFlag(model, cellOf(model, QDate(1899, 12, 31)), CalendarMonthModel::SelectableRole));
    }

    // A year, then a month, from the lists: the selected day follows, shortened to the
    // month and kept inside the limits, so OK right after gives what the title shows.
    void yearAndMonthListsCarryTheSelectedDay() {
        CalendarMonthModel model;
        model.setLanguageCode("en");
        model.setFirstDate(QDate(1900, 1, 1));
        model.setLastDate(QDate(2025, 6, 15));
        model.start(QDate(2000, 8, 31));
        // Both ends count: 2025 - 1900 + 1 = 126 years. The index counts from the first year, so
        // 2000 is at 100.
        QCOMPARE(model.years().size(), 126);
        QCOMPARE(model.years().first(), 1900);
        QCOMPARE(model.shownYearIndex(), 100);

        model.chooseYear(1950);
        QCOMPARE(model.selectedDate(), QDate(1950, 8, 31));
        QCOMPARE(model.shownYearIndex(), 50);
        // 1950 is not a leap year, so the 31st carried over from August shortens to the 28th.
        model.chooseMonth(2);
        QCOMPARE(model.selectedDate(), QDate(1950, 2, 28));
        QCOMPARE(model.monthTitle(), "February 1950");
        model.selectCell(cellOf(model, QDate(1950, 2, 5)));
        QCOMPARE(model.selectedText(), "1950-02-05");

        // The last year offers its months up to the last date only.
        model.chooseYear(2025);
        // All twelve months stay in the list and only the flag differs: June (index 5) still has
        // days up to the 15th, July (index 6) has none.
        const QVariantList months = model.monthsOfShownYear();
        QCOMPARE(months.size(), 12);
        QCOMPARE(months.at(0).toMap().value("name").toString(), "January");
        QVERIFY(months.at(5).toMap().value("selectable").toBool());
        QVERIFY(!months.at(6).toMap().value("selectable").toBool());
        // The selection was 5 February, so August would give 5 August 2025; that is past the last
        // date and falls back to 15 June.
        model.chooseMonth(8);
        QCOMPARE(model.selectedDate(), QDate(2025, 6, 15));
        model.setLanguageCode("ar");
        QCOMPARE(model.monthsOfShownYear().at(2).toMap().value("name").toString(), "مارس");
    }

    // The keyboard's steps: a day, a week, a month; the month keeps the day when it can.
    void theSelectionMovesByDaysAndMonthsWithinTheLimits_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("to");
        QTest::newRow("next day across a month") << QDate(2000, 2, 29) << 1 << 0 << QDate(2000, 3, 1);
        QTest::newRow("week back across a year") << QDate(2000, 1, 3) << -7 << 0 << QDate(1999, 12, 27);
        QTest::newRow("month back keeps the day") << QDate(1990, 3, 5) << 0 << -1 << QDate(1990, 2, 5);
        QTest::newRow("month on shortens the day") << QDate(2001, 1, 31) << 0 << 1 << QDate(2001, 2, 28);
        QTest::newRow("stops at the last date") << QDate(2025, 6, 14) << 7 << 0 << QDate(2025, 6, 15);
        // A month back from 20 January 1900 would be 20 December 1899, so the selection goes to
        // the first date and does not stay on the 20th.
        QTest::newRow("stops at the first date") << QDate(1900, 1, 20) << 0 << -1 << QDate(1900, 1, 1);
    }
    void theSelectionMovesByDaysAndMonthsWithinTheLimits() {
        QFETCH(QDate, from);
        QFETCH(int, days);
        QFETCH(int, months);
        QFETCH(QDate, to);
        CalendarMonthModel model;
        model.setFirstDate(QDate(1900, 1, 1));
        model.setLastDate(QDate(2025, 6, 15));
        model.start(from);
        // Each row sets either days or months and leaves the other at 0; a row with both would
        // have its months ignored.
        if (days != 0)
            model.moveSelection(days);
        else
            model.moveSelectionByMonths(months);
        QCOMPARE(model.selectedDate(), to);
        // The shown month has to follow the selection, as in the first row, where one day on from
        // 29 February turns the page to March.
        QCOMPARE(model.shownYear(), to.year());
        QCOMPARE(model.shownMonth(), to.month());
        QVERIFY(cellFlag(model, cellOf(model, to), CalendarMonthModel::SelectedRole));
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
        // cellOf() gives -1 for a date that is not in the grid, so this makes sure there is a cell
        // before its flag is read. 1 December is among the days that fill the grid after November.
        QVERIFY(december > 0);
        QVERIFY(!cellFlag(model, december, CalendarMonthModel::InMonthRole));
    }
};

QTEST_MAIN(CalendarMonthModelTest)
#include "tst_CalendarMonthModel.moc"
