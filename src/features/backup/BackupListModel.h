#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QQmlEngine>

// The backups in the backups folder and its "auto" folder (manual and automatic
// backups and restore points), newest first by the moment in their name (the file's
// time for any other name), each with its size and row counts.
// The counts are read from the start of each file, never from its tables; a file
// without them shows them as unknown. The folders are read off the interface thread.
class BackupListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { PathRole = Qt::UserRole + 1, KindRole, MadeRole, SizeRole, CountsKnownRole, PatientsRole, PrescriptionsRole, AppointmentsRole };
    // Kind of a backup, by its name; in the order of BackupService::Kind.
    enum class Kind { Manual, Automatic, RestorePoint };
    Q_ENUM(Kind)

    struct Entry {
        QString path;
        Kind kind = Kind::Manual;
        QDateTime made;
        qint64 size = 0;
        QList<qint64> counts; // empty: unknown
    };

    explicit BackupListModel(QObject* parent = nullptr);

    // The backups in the backups folder under `documents` and its "auto" folder, newest first.
    static QList<Entry> read(const QString& documents);

    int count() const { return int(m_entries.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void reload();
    // Opens the folder that holds the backup at `path` in the system's file manager.
    Q_INVOKABLE void showInFolder(const QString& path) const;

signals:
    void countChanged();

private:
    QList<Entry> m_entries;
    int m_generation = 0; // the newest reload; an older answer is dropped
};
