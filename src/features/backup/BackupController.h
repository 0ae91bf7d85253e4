#pragma once

#include "features/backup/BackupState.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// The backup page's two flows: writing a backup file and restoring from one, with
// their busy flags and their message bars. A backup whose time could not be
// recorded shows its green bar and then an amber one with the reason. Created
// with the page and discarded with it: a flow still running then finishes its
// work, but shows no message and changes no flag.
class BackupController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isBackingUp READ isBackingUp NOTIFY stateChanged)
    Q_PROPERTY(bool isRestoring READ isRestoring NOTIFY stateChanged)

public:
    // The green bar of a written backup stays longer, to leave time to read the path.
    static constexpr int backupSuccessDurationMs = 5000;

    explicit BackupController(QObject* parent = nullptr);

    bool isBackingUp() const { return m_state.isBackingUp; }
    bool isRestoring() const { return m_state.isRestoring; }

    Q_INVOKABLE void createBackup();

    // The user confirmed the restore: busy while the file is chosen and read.
    Q_INVOKABLE void beginRestore();
    // The file picker was cancelled: the restore ends without a message.
    Q_INVOKABLE void cancelRestore();
    Q_INVOKABLE void restoreFrom(const QString& path);

signals:
    void stateChanged();

private:
    void publish(const BackupState& state);

    QCoro::Task<> runBackup();
    QCoro::Task<> runRestore(QString path);

    BackupState m_state;
};
