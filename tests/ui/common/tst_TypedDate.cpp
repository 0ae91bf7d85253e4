/*
 * Checks how a typed date of birth is read, judged against its limits, stored and handed to a date
 * picker. Each data row goes first through the static TypedDate::read() and then through a
 * TypedDate object given the same limits, so both must agree. Two forms are read: year-month-day
 * with dashes, and day-month-year with slashes, dashes or dots. A text that names an existing day
 * is stored as yyyy-MM-dd even when the limits refuse it; other text is kept as typed.
 */
#include "ui/common/TypedDate.h"

#include <QtTest>

class TypedDateTest : public QObject {
    Q_OBJECT

private slots:
    // Limits of a date of birth on 15 June 2025; an empty or refused text opens the
    // picker on the fallback. `day`: the text names a day that exists, within the
    // limits or not.
    void aTypedDateIsReadStoredAndOpensThePicker_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<bool>("day");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Latin digits") << "1950-03-05" << QDate(1950, 3, 5) << true << true << "1950-03-05";
        QTest::newRow("Arabic-Indic digits") << "١٩٥٠-٠٣-٠٥" << QDate(1950, 3, 5) << true << true << "1950-03-05";
        QTest::newRow("Persian digits") << "۱۹۵۰-۰۳-۰۵" << QDate(1950, 3, 5) << true << true << "1950-03-05";
        QTest::newRow("one-digit month and day, spaces around") << " 1950-3-5 " << QDate(1950, 3, 5) << true << true
                                                                << "1950-03-05";
        QTest::newRow("mixed digits") << "19٥0-12-3١" << QDate(1950, 12, 31) << true << true << "1950-12-31";
        QTest::newRow("leap day") << "2000-02-29" << QDate(2000, 2, 29) << true << true << "2000-02-29";
        QTest::newRow("the first date") << "1900-01-01" << QDate(1900, 1, 1) << true << true << "1900-01-01";
        QTest::newRow("the last date") << "2025-06-15" << QDate(2025, 6, 15) << true << true << "2025-06-15";
        // An empty field is acceptable though it names no day, so acceptable() alone doesn't mean
        // that there is a date. Spaces only count as empty too, and are stored as an empty text.
        QTest::newRow("empty") << "" << QDate() << true << false << "";
        QTest::newRow("spaces only") << "   " << QDate() << true << false << "";

        // Day comes first, so 12/3 is 12 March and not 3 December.
        QTest::newRow("day first, slashes") << "12/3/1950" << QDate(1950, 3, 12) << true << true << "1950-03-12";
        QTest::newRow("day first, dashes") << "12-3-1950" << QDate(1950, 3, 12) << true << true << "1950-03-12";
        QTest::newRow("day first, dots") << "12.3.1950" << QDate(1950, 3, 12) << true << true << "1950-03-12";
        QTest::newRow("day first, two-digit day and month") << "05/03/1950" << QDate(1950, 3, 5) << true << true
                                                            << "1950-03-05";
        QTest::newRow("day first, one-digit day and month") << "5.3.1950" << QDate(1950, 3, 5) << true << true
                                                            << "1950-03-05";
        QTest::newRow("day first, Arabic-Indic digits") << "١٢/٣/١٩٥٠" << QDate(1950, 3, 12) << true << true
                                                        << "1950-03-12";
        QTest::newRow("day first, Persian digits") << "۱۲/۳/۱۹۵۰" << QDate(1950, 3, 12) << true << true
                                                   << "1950-03-12";
        QTest::newRow("day first, spaces around") << "  ١٢-٣-١٩٥٠ " << QDate(1950, 3, 12) << true << true
                                                  << "1950-03-12";
        QTest::newRow("day first, leap day") << "29/2/2000" << QDate(2000, 2, 29) << true << true << "2000-02-29";
        QTest::newRow("day first, the last date") << "15/6/2025" << QDate(2025, 6, 15) << true << true
                                                  << "2025-06-15";

        QTest::newRow("30 February") << "2023-02-30" << QDate() << false << false << "2023-02-30";
        // 1900 is divisible by 100 but not by 400, so it has no 29 February, whereas 2000 has one.
        QTest::newRow("no leap day in 1900") << "1900-02-29" << QDate() << false << false << "1900-02-29";
        QTest::newRow("month 13") << "1990-13-01" << QDate() << false << false << "1990-13-01";
        QTest::newRow("day 0") << "1990-01-00" << QDate() << false << false << "1990-01-00";
        // The day exists but lies one day before the first date: namesADay() is true while
        // acceptable() is false and read() gives a null date.
        QTest::newRow("before the first date") << "1899-12-31" << QDate() << false << true << "1899-12-31";
        // Being out of range doesn't stop the conversion: the Arabic-Indic digits are still stored
        // as Latin ones.
        QTest::newRow("after the last date, as stored") << "٢٠٢٥-٠٦-١٦" << QDate() << false << true << "2025-06-16";
        QTest::newRow("day first, after the last date") << "16/6/2025" << QDate() << false << true << "2025-06-16";
        // No such day exists, so the text is stored exactly as typed, slashes included.
        QTest::newRow("day first, 31 February") << "31/2/2020" << QDate() << false << false << "31/2/2020";
        QTest::newRow("day first, day 0") << "0/1/2000" << QDate() << false << false << "0/1/2000";
        QTest::newRow("day first, month 0") << "1/0/2000" << QDate() << false << false << "1/0/2000";
        // Read month first this would be 13 March.
        QTest::newRow("month first") << "3/13/1950" << QDate() << false << false << "3/13/1950";
        QTest::newRow("two-digit year") << "12/3/50" << QDate() << false << false << "12/3/50";
        // Unlike the out-of-range day above, this keeps its Arabic-Indic digits, because no day
        // was read from it.
        QTest::newRow("two-digit year, Arabic-Indic") << "١٢/٣/٥٠" << QDate() << false << false << "١٢/٣/٥٠";
        QTest::newRow("two-digit year first") << "50-03-12" << QDate() << false << false << "50-03-12";
        // Both separators must be the same character.
        QTest::newRow("two separators") << "12/3-1950" << QDate() << false << false << "12/3-1950";
        // Slashes are read only with the day first; a leading year needs dashes.
        QTest::newRow("year first, slashes") << "1950/03/05" << QDate() << false << false << "1950/03/05";
        QTest::newRow("five-digit year") << "19500-03-05" << QDate() << false << false << "19500-03-05";
        QTest::newRow("words") << "5 March 1950" << QDate() << false << false << "5 March 1950";
    }
    void aTypedDateIsReadStoredAndOpensThePicker() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QFETCH(bool, acceptable);
        QFETCH(bool, day);
        QFETCH(QString, stored);
        // Both limits are inclusive: the rows for the first and the last date are accepted.
        const QDate first(1900, 1, 1);
        const QDate last(2025, 6, 15);
        // No row uses this day, so a picker that opens on it can only have taken the fallback.
        const QDate fallback(2000, 6, 20);
        QCOMPARE(TypedDate::read(text, first, last), date);

        TypedDate typed;
        typed.setFirstDate(first);
        typed.setLastDate(last);
        typed.setFallbackDate(fallback);
        // The spy starts after the limits and the fallback are set, so it counts only what
        // setText() emits.
        QSignalSpy changes(&typed, &TypedDate::changed);
        typed.setText(text);
        // The text starts out empty, so setting an empty one changes nothing and emits nothing.
        // The row of spaces does differ from it and counts as one change.
        QCOMPARE(changes.size(), text.isEmpty() ? 0 : 1);
        QCOMPARE(typed.acceptable(), acceptable);
        QCOMPARE(typed.namesADay(), day);
        QCOMPARE(typed.storedText(), stored);
        QCOMPARE(typed.pickerDate(), date.isValid() ? date : fallback);
    }

    void withoutLimitsAnyDayThatExistsIsADate() {
        // A null QDate as a limit leaves that side open.
        QCOMPARE(TypedDate::read("2099-12-31", {}, {}), QDate(2099, 12, 31));
        QCOMPARE(TypedDate::read("1000-01-01", {}, {}), QDate(1000, 1, 1));
        // 2099 is not a leap year; without limits the day must still exist.
        QVERIFY(!TypedDate::read("2099-02-29", {}, {}).isValid());
    }
};

QTEST_MAIN(TypedDateTest)
#include "tst_TypedDate.moc"
