/*
 * Keeps the age class of the last backup up to date and signals only when it changes. Two triggers
 * lead to `refresh`: a change of the stored time and a tick every minute, needed because a backup
 * becomes overdue without anything being written.
 */
#include "features/backup/BackupReminder.h"

#include "data/Clock.h"
#include "settings/AppServices.h"

#include <QLocale>

#include <chrono>

BackupReminder& BackupReminder::instance() {
    static BackupReminder* reminder = new BackupReminder;
    return *reminder;
}

BackupReminder* BackupReminder::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

BackupReminder::BackupReminder() {
    connect(&AppServices::instance(), &AppServices::lastBackupChanged, this, &BackupReminder::refresh);
    connect(&m_tick, &QTimer::timeout, this, &BackupReminder::refresh);
    m_tick.start(std::chrono::minutes(1));
    refresh();
}

BackupReminder::Age BackupReminder::ageOf(const QString& lastBackup, const QDateTime& now) {
    const QDateTime made = QLocale::c().toDateTime(lastBackup, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!made.isValid())
        return Age::NoBackup;
    // A backup of 1 March 10:00 is recent up to and including 8 March 10:00, and overdue after
    // that.
    return now > made.addDays(overdueAfterDays) ? Age::Overdue : Age::Recent;
}

void BackupReminder::refresh() {
    const Age age = ageOf(AppServices::instance().lastBackup(), Clock::now());
    // Keeps the ticks silent while the class stays the same.
    if (age == m_age)
        return;
    m_age = age;
    emit changed();
}
