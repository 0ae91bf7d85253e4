#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

// The backup the program writes by itself: on the first start of each day and,
// while it stays open, after each midnight, unless there is already an automatic
// backup of the day or the setting turns them off. It runs in the background as a
// manual backup does. A failure shows an amber bar with its reason and stays
// marked on the backup entry of the sidebar until an automatic backup succeeds;
// it is tried again at the next start or the next day.
class AutomaticBackup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // The reason of the last automatic backup's failure; empty when it did not fail.
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)

public:
    // Long enough to be read once the splash has handed over.
    static constexpr int noticeDurationMs = 12000;

    static AutomaticBackup& instance();
    static AutomaticBackup* create(QQmlEngine*, QJSEngine*);

    // Writes the day's backup when it is due and watches for the next midnight.
    void start();
    // Writes the day's backup when it is due; done at once when it is not.
    QCoro::Task<> writeIfDue();

    bool failed() const { return !m_failure.isEmpty(); }
    QString failure() const { return m_failure; }
    bool running() const { return m_running; }

signals:
    void changed();
    // A backup was written (its path), for the list of backups.
    void written(const QString& path);

private:
    AutomaticBackup();

    void waitForMidnight();
    void setState(bool running, const QString& failure);

    QTimer m_midnight;
    QString m_failure;
    bool m_running = false;
};
