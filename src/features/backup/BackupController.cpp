/*
 * Runs the backup and the restore as coroutines that the page starts and does not wait for. Each
 * flow raises its flag through `publish`, awaits the backup service under `whileAlive`, shows a
 * success or failure bar and lowers the flag. An empty result from `whileAlive` means the
 * controller is gone, so the flow returns at once without touching a member.
 */
#include "features/backup/BackupController.h"

#include "core/AppError.h"
#include "core/WhileAlive.h"
#include "data/DatabaseService.h"
#include "features/backup/BackupNotes.h"
#include "features/backup/RestorePointText.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"
#include "ui/common/MessageBars.h"

#include <QCoroSignal>

#include <optional>

BackupController::BackupController(QObject* parent) : QObject(parent) {}

// The state is replaced as a whole and announced only when it differs, so setting a flag that is
// already set emits nothing.
void BackupController::publish(const BackupState& state) {
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

// `runBackup` starts running at the call and raises the flag before it first suspends, so a second
// click finds it set and is ignored.
void BackupController::createBackup() {
    if (!m_state.isBackingUp)
        runBackup();
}

// The flag goes up before a file is known. `restoreFrom` then keeps it up until the restore ends,
// and `cancelRestore` lowers it when no file was chosen.
void BackupController::beginRestore() { publish(m_state.withRestoring(true)); }

void BackupController::cancelRestore() { publish(m_state.withRestoring(false)); }

void BackupController::restoreFrom(const QString& path) { runRestore(path); }

QCoro::Task<> BackupController::runBackup() {
    publish(m_state.withBackingUp(true));
    QString warning;
    try {
        const std::optional<BackupService::CreatedBackup> created =
            co_await whileAlive(this, DatabaseService::instance().backup().createBackup(AppServices::instance()));
        if (!created)
            co_return;
        // Kept in the coroutine until the end, because the success bar is shown first.
        warning = BackupNotes::warningText(*created);
        MessageBars::instance().showSuccess(Language::pickText(QStringLiteral("تم إنشاء النسخة الاحتياطية بنجاح!"),
                                                               QStringLiteral("Backup created successfully!"))
                                                // Isolated, so a right-to-left line keeps the path in its own order.
                                                + u'\n' + QChar(0x2066) + created->path + QChar(0x2069)
                                                + (created->copy ? u'\n' + Language::pickText(QStringLiteral("ونسخة في:"), QStringLiteral("Copy:"))
                                                                       + u' ' + QChar(0x2066) + *created->copy + QChar(0x2069)
                                                                 : QString()),
                                            backupSuccessDurationMs);
    } catch (const std::exception& error) {
        MessageBars::instance().showFailure(failureText(
            error, Language::pickText(QStringLiteral("فشل النسخ الاحتياطي:"), QStringLiteral("Backup failed:"))));
    }
    // Lowered before the wait below, so another backup can be started while the success bar is
    // still up.
    publish(m_state.withBackingUp(false));
    // The signal may arrive while a bar is still up, so the loop asks `showing` again after each
    // one. If no bar is up, the warning appears without waiting.
    if (warning.isEmpty())
        co_return;
    // The warning follows the success bar, so the path stays readable for its full time.
    while (MessageBars::instance().showing())
        if (!co_await whileAlive(this, qCoro(&MessageBars::instance(), &MessageBars::changed)))
            co_return;
    MessageBars::instance().showWarning(warning);
}

// `path` is taken by value: a reference to the caller's string could dangle once the coroutine is
// suspended.
QCoro::Task<> BackupController::runRestore(QString path) {
    publish(m_state.withRestoring(true));
    try {
        const std::optional<QString> restorePoint =
            co_await whileAlive(this, DatabaseService::instance().backup().restoreBackup(path, AppServices::instance()));
        if (!restorePoint)
            co_return;
        MessageBars::instance().showSuccess(Language::pickText(QStringLiteral("تم استعادة النسخة الاحتياطية بنجاح!"),
                                                               QStringLiteral("Backup restored successfully!"))
                                                + u'\n' + RestorePointText::where(*restorePoint),
                                            RestorePointText::durationMs);
    } catch (const std::exception& error) {
        MessageBars::instance().showFailure(
            failureText(error, Language::pickText(QStringLiteral("فشل الاستعادة:"), QStringLiteral("Restore failed:"))));
    }
    publish(m_state.withRestoring(false));
}
