/*
 * Writes at most one automatic backup at a time and re-arms itself for the next day. `start` and
 * the midnight timer both go through `writeIfDue`, which decides whether there is anything to do,
 * and then through `waitForMidnight`. Running flag and failure text change together in `setState`,
 * so listeners get one signal for both.
 */
#include "features/backup/AutomaticBackup.h"

#include "core/AppError.h"
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "features/backup/BackupNotes.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"
#include "ui/common/MessageBars.h"

AutomaticBackup& AutomaticBackup::instance() {
    static AutomaticBackup* backup = new AutomaticBackup;
    return *backup;
}

AutomaticBackup* AutomaticBackup::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could take ownership and delete the object that C++ code still
    // uses.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

AutomaticBackup::AutomaticBackup() {
    // Single shot, because the wait is worked out anew from the clock each time and is not a fixed
    // 24 hours.
    m_midnight.setSingleShot(true);
    connect(&m_midnight, &QTimer::timeout, this, [this] {
        writeIfDue();
        waitForMidnight();
    });
}

void AutomaticBackup::start() {
    writeIfDue();
    waitForMidnight();
}

void AutomaticBackup::waitForMidnight() {
    const QDateTime now = Clock::now();
    // A second past midnight, so the new day has surely begun.
    const QDateTime next(now.date().addDays(1), QTime(0, 0, 1));
    // At 23:59:30 the wait is 31000 ms. The lower bound of one second keeps a zero or negative
    // difference from making the timer fire in a tight loop.
    m_midnight.start(std::max<qint64>(now.msecsTo(next), 1000));
}

void AutomaticBackup::setState(bool running, const QString& failure) {
    if (running == m_running && failure == m_failure)
        return;
    m_running = running;
    m_failure = failure;
    emit changed();
}

QCoro::Task<> AutomaticBackup::writeIfDue() {
    BackupService& service = DatabaseService::instance().backup();
    if (m_running || !AppServices::instance().automaticBackups())
        co_return;
    QString failure;
    // The previous failure stays visible during the new attempt; it is cleared only once a backup
    // of today is found or written.
    setState(true, m_failure);
    try {
        if (service.hasAutomaticBackupOf(Clock::now().date())) {
            setState(false, {});
            co_return;
        }
        const BackupService::CreatedBackup created =
            co_await service.createBackup(AppServices::instance(), BackupService::Kind::Automatic);
        emit written(created.path);
        if (const QString note = BackupNotes::warningText(created); !note.isEmpty())
            MessageBars::instance().showWarning(note, noticeDurationMs);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    setState(false, failure);
    if (!failure.isEmpty()) {
        MessageBars::instance().showWarning(
            Language::pickText(QStringLiteral("فشل النسخ الاحتياطي التلقائي:"), QStringLiteral("Automatic backup failed:"))
                + u' ' + failure,
            noticeDurationMs);
    }
}
