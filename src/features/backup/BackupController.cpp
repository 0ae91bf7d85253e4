#include "features/backup/BackupController.h"

#include "core/AppError.h"
#include "data/DatabaseService.h"
#include "i18n/Language.h"
#include "ui/common/MessageBars.h"

#include <QCoroSignal>
#include <QPointer>

#include <optional>

BackupController::BackupController(QObject* parent) : QObject(parent) {}

void BackupController::publish(const BackupState& state) {
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void BackupController::createBackup() {
    if (!m_state.isBackingUp)
        runBackup();
}

void BackupController::beginRestore() { publish(m_state.withRestoring(true)); }

void BackupController::cancelRestore() { publish(m_state.withRestoring(false)); }

void BackupController::restoreFrom(const QString& path) { runRestore(path); }

QCoro::Task<> BackupController::runBackup() {
    const QPointer<BackupController> alive(this);
    publish(m_state.withBackingUp(true));
    std::optional<QString> warning;
    try {
        const BackupService::CreatedBackup created = co_await DatabaseService::instance().backup().createBackup();
        warning = created.warning;
        if (alive)
            MessageBars::instance().showSuccess(Language::pickText(QStringLiteral("تم إنشاء النسخة الاحتياطية بنجاح!"),
                                                                   QStringLiteral("Backup created successfully!"))
                                                    // Isolated, so a right-to-left line keeps the path in its own order.
                                                    + u'\n' + QChar(0x2066) + created.path + QChar(0x2069),
                                                backupSuccessDurationMs);
    } catch (const std::exception& error) {
        if (alive)
            MessageBars::instance().showFailure(
                failureText(error, Language::pickText(QStringLiteral("فشل النسخ الاحتياطي:"),
                                                      QStringLiteral("Backup failed:"))));
    }
    if (alive)
        publish(m_state.withBackingUp(false));
    // The warning follows the success bar, so the path stays readable for its full time.
    while (alive && warning && MessageBars::instance().showing())
        co_await qCoro(&MessageBars::instance(), &MessageBars::changed);
    if (alive && warning)
        MessageBars::instance().showWarning(
            Language::pickText(QStringLiteral("تنبيه النسخ الاحتياطي:"), QStringLiteral("Backup warning:")) + u' '
            + *warning);
}

QCoro::Task<> BackupController::runRestore(QString path) {
    const QPointer<BackupController> alive(this);
    publish(m_state.withRestoring(true));
    try {
        co_await DatabaseService::instance().backup().restoreBackup(path);
        if (alive)
            MessageBars::instance().showSuccess(Language::pickText(QStringLiteral("تم استعادة النسخة الاحتياطية بنجاح!"),
                                                                   QStringLiteral("Backup restored successfully!")));
    } catch (const std::exception& error) {
        if (alive)
            MessageBars::instance().showFailure(
                failureText(error, Language::pickText(QStringLiteral("فشل الاستعادة:"),
                                                      QStringLiteral("Restore failed:"))));
    }
    if (alive)
        publish(m_state.withRestoring(false));
}
