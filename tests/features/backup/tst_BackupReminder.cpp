#include "features/backup/BackupReminder.h"

#include <QtTest>

// When the clinic is reminded to back up, from the stored "last_backup" text and the time now.
class BackupReminderTest : public QObject {
    Q_OBJECT

private slots:
    void ageOfTheLastBackup_data();
    void ageOfTheLastBackup();
};

using Age = BackupReminder::Age;

void BackupReminderTest::ageOfTheLastBackup_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<Age>("age");

    const QDateTime made(QDate(2025, 3, 7), QTime(9, 5));
    QTest::newRow("never") << "Never" << made << Age::NoBackup;
    QTest::newRow("absent or empty") << "" << made << Age::NoBackup;
    QTest::newRow("just made") << "2025-03-07 09:05" << made << Age::Recent;
    QTest::newRow("exactly seven days") << "2025-03-07 09:05" << made.addDays(7) << Age::Recent;
    QTest::newRow("seven days and a second") << "2025-03-07 09:05" << made.addDays(7).addSecs(1) << Age::Overdue;
    QTest::newRow("a month old") << "2025-02-07 09:05" << made << Age::Overdue;
    // Across the turn of a year and a leap day.
    QTest::newRow("six days over new year") << "2023-12-28 23:59" << QDateTime(QDate(2024, 1, 3), QTime(23, 59))
                                            << Age::Recent;
    QTest::newRow("eight days over a leap day") << "2024-02-25 10:00" << QDateTime(QDate(2024, 3, 4), QTime(10, 0))
                                                << Age::Overdue;
    // A clock set back since the backup: not a reason to nag.
    QTest::newRow("made after now") << "2025-03-08 09:05" << made << Age::Recent;
    // A time that cannot be read is no backup the clinic can count on.
    QTest::newRow("another pattern") << "07/03/2025 09:05" << made << Age::NoBackup;
    QTest::newRow("seconds added") << "2025-03-07 09:05:02" << made << Age::NoBackup;
    QTest::newRow("no such date") << "2025-02-30 09:05" << made << Age::NoBackup;
}

void BackupReminderTest::ageOfTheLastBackup() {
    QFETCH(QString, stored);
    QFETCH(QDateTime, now);
    QFETCH(Age, age);
    QCOMPARE(BackupReminder::ageOf(stored, now), age);
}

QTEST_GUILESS_MAIN(BackupReminderTest)
#include "tst_BackupReminder.moc"
