#include "ui/common/TypedDate.h"

#include <QtTest>

class TypedDateTest : public QObject {
    Q_OBJECT

private slots:
    // Limits of a date of birth on 15 June 2025; an empty or refused text opens the
    // picker on the fallback.
    void aTypedDateIsReadStoredAndOpensThePicker_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Latin digits") << "1950-03-05" << QDate(1950, 3, 5) << true << "1950-03-05";
        QTest::newRow("Arabic-Indic digits") << "١٩٥٠-٠٣-٠٥" << QDate(1950, 3, 5) << true << "1950-03-05";
        QTest::newRow("Persian digits") << "۱۹۵۰-۰۳-۰۵" << QDate(1950, 3, 5) << true << "1950-03-05";
        QTest::newRow("one-digit month and day, spaces around") << " 1950-3-5 " << QDate(1950, 3, 5) << true
                                                                << "1950-03-05";
        QTest::newRow("mixed digits") << "19٥0-12-3١" << QDate(1950, 12, 31) << true << "1950-12-31";
        QTest::newRow("leap day") << "2000-02-29" << QDate(2000, 2, 29) << true << "2000-02-29";
        QTest::newRow("the first date") << "1900-01-01" << QDate(1900, 1, 1) << true << "1900-01-01";
        QTest::newRow("the last date") << "2025-06-15" << QDate(2025, 6, 15) << true << "2025-06-15";
        QTest::newRow("empty") << "" << QDate() << true << "";
        QTest::newRow("spaces only") << "   " << QDate() << true << "";

        QTest::newRow("30 February") << "2023-02-30" << QDate() << false << "2023-02-30";
        QTest::newRow("no leap day in 1900") << "1900-02-29" << QDate() << false << "1900-02-29";
        QTest::newRow("month 13") << "1990-13-01" << QDate() << false << "1990-13-01";
        QTest::newRow("day 0") << "1990-01-00" << QDate() << false << "1990-01-00";
        QTest::newRow("before the first date") << "1899-12-31" << QDate() << false << "1899-12-31";
        QTest::newRow("after the last date, as stored") << "٢٠٢٥-٠٦-١٦" << QDate() << false << "2025-06-16";
        QTest::newRow("day first") << "05-03-1950" << QDate() << false << "05-03-1950";
        QTest::newRow("slashes") << "1950/03/05" << QDate() << false << "1950/03/05";
        QTest::newRow("five-digit year") << "19500-03-05" << QDate() << false << "19500-03-05";
        QTest::newRow("words") << "5 March 1950" << QDate() << false << "5 March 1950";
    }
    void aTypedDateIsReadStoredAndOpensThePicker() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QFETCH(bool, acceptable);
        QFETCH(QString, stored);
        const QDate first(1900, 1, 1);
        const QDate last(2025, 6, 15);
        const QDate fallback(2000, 6, 20);
        QCOMPARE(TypedDate::read(text, first, last), date);

        TypedDate typed;
        typed.setFirstDate(first);
        typed.setLastDate(last);
        typed.setFallbackDate(fallback);
        QSignalSpy changes(&typed, &TypedDate::changed);
        typed.setText(text);
        QCOMPARE(changes.size(), text.isEmpty() ? 0 : 1);
        QCOMPARE(typed.acceptable(), acceptable);
        QCOMPARE(typed.storedText(), stored);
        QCOMPARE(typed.pickerDate(), date.isValid() ? date : fallback);
    }

    void withoutLimitsAnyDayThatExistsIsADate() {
        QCOMPARE(TypedDate::read("2099-12-31", {}, {}), QDate(2099, 12, 31));
        QCOMPARE(TypedDate::read("1000-01-01", {}, {}), QDate(1000, 1, 1));
        QVERIFY(!TypedDate::read("2099-02-29", {}, {}).isValid());
    }
};

QTEST_MAIN(TypedDateTest)
#include "tst_TypedDate.moc"
