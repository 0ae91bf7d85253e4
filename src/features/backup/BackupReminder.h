#pragma once

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

// Whether the clinic should be reminded to back up: no backup whose time can be
// read, or a last backup more than seven days old. Follows every settings write
// (a backup made or restored writes "last_backup") and the passing of time.
class BackupReminder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(Age age READ age NOTIFY changed)
    Q_PROPERTY(bool due READ due NOTIFY changed)

public:
    enum class Age { NoBackup, Recent, Overdue };
    Q_ENUM(Age)

    static constexpr int overdueAfterDays = 7;

    static BackupReminder& instance();
    static BackupReminder* create(QQmlEngine*, QJSEngine*);

    // `lastBackup` as stored: "yyyy-MM-dd HH:mm", or "Never" or any text that is
    // not such a time, which counts as no backup. Exactly seven days old is recent;
    // a time after `now` (a clock set back) is recent too.
    static Age ageOf(const QString& lastBackup, const QDateTime& now);

    Age age() const { return m_age; }
    bool due() const { return m_age != Age::Recent; }

signals:
    void changed();

private:
    BackupReminder();

    void refresh();

    Age m_age = Age::NoBackup;
    // A page left open for days still turns amber on the day it should.
    QTimer m_tick;
};
