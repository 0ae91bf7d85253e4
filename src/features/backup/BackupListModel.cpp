/*
 * Lists the backup files of two folders for QML. `reload` finds the documents folder and runs the
 * static `read` on a worker, which builds a complete new list; back on the model's thread the list
 * replaces `m_entries` in one model reset. `read` uses only its argument, so the worker never
 * touches the rows being shown. A generation number decides which answer counts when reloads
 * overlap.
 */
#include "features/backup/BackupListModel.h"

#include "core/AppError.h"
#include "data/BackupFile.h"
#include "data/BackupService.h"
#include "data/DatabaseService.h"
#include "ui/common/UrlLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>

BackupListModel::BackupListModel(QObject* parent) : QAbstractListModel(parent) {}

QList<BackupListModel::Entry> BackupListModel::read(const QString& documents) {
    const QString backups = documents + QStringLiteral("/Tessaloran/backups");
    QList<Entry> entries;
    // The listing does not descend into subfolders, so "auto" has to be named itself and its files
    // do not appear twice. A folder that does not exist gives no files.
    for (const QString& folder : {backups, backups + QStringLiteral("/auto")}) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files);
        for (const QFileInfo& file : files) {
            // Starts as a manual backup dated by its file time; this stands when the name matches
            // none of the kinds below.
            Entry entry{file.absoluteFilePath(), Kind::Manual, file.lastModified(), file.size(), {}};
            // The moment in the name of a file this program named: a copy keeps it, not its file time.
            for (const BackupService::Kind kind :
                 {BackupService::Kind::Manual, BackupService::Kind::Automatic, BackupService::Kind::RestorePoint}) {
                if (const QDateTime named = BackupService::momentOf(file.fileName(), kind); named.isValid()) {
                    // The cast works by position, so both enums have to keep the same order.
                    entry.kind = static_cast<Kind>(kind);
                    entry.made = named;
                }
            }
            // A file whose counts cannot be read is still listed, with an empty list that `data`
            // reports as unknown.
            entry.counts = BackupFile::readRowCounts(entry.path).value_or(QList<qint64>());
            entries.append(entry);
        }
    }
    // Newest first; backups of the same moment keep the order in which they were read, the main
    // folder before "auto".
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.made > b.made; });
    return entries;
}

int BackupListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant BackupListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Entry& entry = m_entries.at(index.row());
    const bool known = !entry.counts.isEmpty();
    switch (role) {
    case PathRole:
        return QDir::toNativeSeparators(entry.path);
    case KindRole:
        return QVariant::fromValue(entry.kind);
    case MadeRole:
        return entry.made.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    case SizeRole:
        // Units are steps of 1000 with one decimal: 1500000 bytes read "1.5 MB".
        return QLocale::c().formattedDataSize(entry.size, 1, QLocale::DataSizeSIFormat);
    case CountsKnownRole:
        return known;
    case PatientsRole:
    case PrescriptionsRole:
    case AppointmentsRole:
        // The role doubles as the index: patients 0, prescriptions 1, appointments 2. These three
        // roles have to stay consecutive and in the order of the counts.
        return known ? entry.counts.at(role - PatientsRole) : -1;
    default:
        return {};
    }
}

QHash<int, QByteArray> BackupListModel::roleNames() const {
    return {{PathRole, "path"},
            {KindRole, "kind"},
            {MadeRole, "made"},
            {SizeRole, "size"},
            {CountsKnownRole, "countsKnown"},
            {PatientsRole, "patients"},
            {PrescriptionsRole, "prescriptions"},
            {AppointmentsRole, "appointments"}};
}

void BackupListModel::reload() {
    QString documents;
    try {
        documents = DatabaseService::instance().documents().path();
    } catch (const AppError&) {
        return; // no Documents folder: no backups to list
    }
    // With two reloads under way, the first holds 1 and the second 2; if the first finishes last,
    // 1 no longer matches and its list is dropped.
    const int generation = ++m_generation;
    auto* watcher = new QFutureWatcher<QList<Entry>>(this);
    connect(watcher, &QFutureWatcher<QList<Entry>>::finished, this, [this, watcher, generation] {
        // Comes before the generation check, so the watcher of a dropped answer is freed too.
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        const int before = count();
        beginResetModel();
        m_entries = watcher->result();
        endResetModel();
        if (count() != before)
            emit countChanged();
    });
    // Set after the connection is made, so a quick finish is not missed.
    watcher->setFuture(QtConcurrent::run(&BackupListModel::read, documents));
}

void BackupListModel::showInFolder(const QString& path) const {
    UrlLauncher::instance().open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
