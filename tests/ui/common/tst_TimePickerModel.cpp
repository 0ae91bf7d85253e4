/*
 * Checks how a typed time is read, shown on a 12-hour clock and changed by steps. Text goes
 * through TimePickerModel::read() or into a model by setText() or start(), and comes back as
 * 24-hour HH:mm text whatever digits or clock it was typed in. The current time comes from Clock,
 * which one test fixes and cleanup() releases.
 */
#include "data/Clock.h"
#include "ui/common/TimePickerModel.h"

#include <QtTest>

class TimePickerModelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, even a failed one, so the clock
    // fixed by one test never reaches the next.
    void cleanup() { Clock::useSystemTime(); }

    void readsTimesInEitherDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("stored form") << "14:30" << "14:30";
        QTest::newRow("one-digit hour") << "9:05" << "09:05";
        QTest::newRow("Arabic-Indic digits") << "١٤:٠٥" << "14:05";
        QTest::newRow("spaces around") << " 08:15 " << "08:15";
        QTest::newRow("hour past the day") << "24:00" << "";
        QTest::newRow("minute past the hour") << "10:60" << "";
        QTest::newRow("no colon") << "1430" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("afternoon on the 12-hour clock") << "2:30 PM" << "14:30";
        QTest::newRow("lower case, no space") << "2:30pm" << "14:30";
        // Twelve is the odd hour of the 12-hour clock: 12 AM is hour 0 and 12 PM stays 12, while 2
        // PM becomes 2 + 12 = 14.
        QTest::newRow("midnight on the 12-hour clock") << "12:05 AM" << "00:05";
        QTest::newRow("noon on the 12-hour clock") << "12:00 p.m." << "12:00";
        QTest::newRow("Arabic evening") << "٢:٣٠ م" << "14:30";
        QTest::newRow("Arabic morning") << "٩:٠٥ ص" << "09:05";
        // A marker requires an hour from 1 to 12, so 14 and 0 are refused even though both are
        // valid hours without one.
        QTest::newRow("24-hour time with PM") << "14:30 PM" << "";
        QTest::newRow("hour zero with AM") << "0:30 AM" << "";
        QTest::newRow("a word after the time") << "2:30 soon" << "";
    }

    void readsTimesInEitherDigits() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        const std::optional<QTime> time = TimePickerModel::read(text);
        // A refused text yields no time, which is compared as an empty string; hence the empty
        // `stored` in the rows above.
        QCOMPARE(time ? time->toString(QStringLiteral("HH:mm")) : QString(), stored);
    }

    void showsTheTwelveHourClock_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("hour12");
        QTest::addColumn<bool>("pm");
        // Hour 0 is shown as 12 AM and hour 12 as 12 PM; later hours lose 12, so 23:05 becomes
        // 11:05 PM.
        QTest::newRow("midnight") << "00:00" << "12:00 AM" << 12 << false;
        QTest::newRow("morning") << "09:05" << "9:05 AM" << 9 << false;
        QTest::newRow("noon") << "12:30" << "12:30 PM" << 12 << true;
        QTest::newRow("evening") << "23:05" << "11:05 PM" << 11 << true;
    }

    void showsTheTwelveHourClock() {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(int, hour12);
        QFETCH(bool, pm);
        TimePickerModel model;
        model.setText(text);
        QCOMPARE(model.text(), text);
        QCOMPARE(model.label(), label);
        QCOMPARE(model.hour12(), hour12);
        QCOMPARE(model.pm(), pm);
    }

    // Picking 9:05 writes 09:05; steps wrap like a clock's hands.
    void stepsWrapAroundTheClock() {
        TimePickerModel model;
        model.start(QStringLiteral("23:58"));
        // 58 + 3 = 61 wraps to minute 1, and the hour stays 23: minutes never carry into the hour.
        model.stepMinute(3);
        QCOMPARE(model.text(), QStringLiteral("23:01"));
        model.stepHour(1);
        QCOMPARE(model.text(), QStringLiteral("00:01"));
        model.stepHour(-1);
        QCOMPARE(model.text(), QStringLiteral("23:01"));
        // Changing the half of the day moves the hour by twelve, 23 to 11. The second call finds
        // the time already in the morning and must leave it alone.
        model.setPm(false);
        QCOMPARE(model.text(), QStringLiteral("11:01"));
        model.setPm(false);
        QCOMPARE(model.text(), QStringLiteral("11:01"));
        model.start(QStringLiteral("08:00"));
        model.stepHour(1);
        model.stepMinute(5);
        QCOMPARE(model.text(), QStringLiteral("09:05"));
        // A typed minute between the marks is kept; a step of five goes to the next mark.
        model.start(QStringLiteral("9:07 AM"));
        QCOMPARE(model.text(), QStringLiteral("09:07"));
        // From 7 the next mark is 10, not 7 + 5 = 12; the step back below goes to 5, not 2.
        model.stepMinute(5);
        QCOMPARE(model.text(), QStringLiteral("09:10"));
        model.start(QStringLiteral("09:07"));
        model.stepMinute(-5);
        QCOMPARE(model.text(), QStringLiteral("09:05"));
        model.start(QStringLiteral("09:58"));
        // The mark after 58 is 60, which wraps to 0 with the hour still 9.
        model.stepMinute(5);
        QCOMPARE(model.text(), QStringLiteral("09:00"));
    }

    void startsOnTheCurrentMinuteWhenTheFieldHoldsNoTime_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("started");
        QTest::newRow("empty field") << "" << "14:07";
        QTest::newRow("not a time") << "soon" << "14:07";
        QTest::newRow("the field's time") << "09:30" << "09:30";
    }

    void startsOnTheCurrentMinuteWhenTheFieldHoldsNoTime() {
        QFETCH(QString, text);
        QFETCH(QString, started);
        // The clock has to be fixed before start(), which takes the current minute from it when
        // the text is no time. The 42 seconds don't show in the result.
        Clock::setFixed(QDateTime(QDate(2025, 3, 7), QTime(14, 7, 42)));
        TimePickerModel model;
        model.start(text);
        QCOMPARE(model.text(), started);
    }
};

QTEST_GUILESS_MAIN(TimePickerModelTest)
#include "tst_TimePickerModel.moc"
