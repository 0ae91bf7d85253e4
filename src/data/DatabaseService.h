#pragma once

#include "core/AppError.h"
#include "data/AppointmentRepository.h"
#include "data/BackupService.h"
#include "data/DocumentsFolder.h"
#include "data/PatientRepository.h"
#include "data/PrescriptionRepository.h"
#include "data/StatisticsRepository.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

// The one way to the clinic database "Tessaloran/tessaloran.db" in the Documents
// folder: the clinic store. All SQLite work runs on one database thread that owns the
// single connection, so statements never interleave with a running transaction; every
// operation returns a QFuture (or, for the keystroke searches, a DatabaseCall) that
// a controller can co_await, and failures arrive as AppError with SQLite's own text
// (naming the file when the file itself cannot be opened or read). After every write
// that is committed, `changed` names the tables it touched; a commit by another
// program (a second window, `--restore`) is noticed within two seconds and announced
// for every table. A lock held by another program is waited for up to five seconds.
// The connection is opened by the first operation (queued callers share that open), a
// failed open is tried again by the next operation, and it is reopened only when its
// file was deleted while open (then written again at its place first). An existing
// file is never deleted or replaced: one that cannot be used is reported.
class DatabaseService : public QObject {
    Q_OBJECT

public:
    // A yielding read that gave way to an operation waiting behind it.
    class Interrupted : public AppError {
    public:
        Interrupted() : AppError(QStringLiteral("The read gave way to another operation")) {}
        void raise() const override { throw *this; }
        Interrupted* clone() const override { return new Interrupted(*this); }
    };

    enum class Table { Patients = 0x1, Appointments = 0x2, Prescriptions = 0x4 };
    Q_DECLARE_FLAGS(Tables, Table)
    Q_FLAG(Tables)
    static constexpr Tables allTables{Table::Patients, Table::Appointments, Table::Prescriptions};

    explicit DatabaseService(DocumentsFolder documents = DocumentsFolder::system());
    ~DatabaseService() override;
    DatabaseService(const DatabaseService&) = delete;
    DatabaseService& operator=(const DatabaseService&) = delete;

    // The process-wide service of the application, on the user's Documents folder.
    static DatabaseService& instance();

    PatientRepository& patients() { return m_patients; }
    AppointmentRepository& appointments() { return m_appointments; }
    PrescriptionRepository& prescriptions() { return m_prescriptions; }
    StatisticsRepository& statistics() { return m_statistics; }
    BackupService& backup() { return m_backup; }

    const DocumentsFolder& documents() const { return m_documents; }

    // Empties appointments, prescriptions and patients in one transaction.
    QFuture<void> clearAllData();

    // Runs `work(SQLite::Database&)` on the database thread with the open
    // connection; its result or failure arrives through the future.
    template <typename Work>
    auto run(Work work) -> QFuture<std::invoke_result_t<Work&, SQLite::Database&>> {
        return schedule(Tables(), std::move(work));
    }

    // The same for a long read that can be asked again (a count over a whole table):
    // it gives way to any operation queued behind it, so a page's next keystroke is not
    // kept waiting, and then fails with Interrupted.
    template <typename Work>
    auto runYielding(Work work) -> QFuture<std::invoke_result_t<Work&, SQLite::Database&>> {
        return schedule(Tables(), std::move(work), Yields::Yes);
    }

    // The same for a write: once `work` has returned (its transaction committed),
    // `changed` names `touched`.
    template <typename Work>
    auto write(Tables touched, Work work) -> QFuture<std::invoke_result_t<Work&, SQLite::Database&>> {
        return schedule(touched, std::move(work));
    }

    // Database thread only: the statement of `sql` on the open connection, prepared
    // once and kept for the connection's life, reset and cleared of its values for
    // this use. For the reads asked at every keystroke, where preparing costs about
    // as much as a short search; a kept statement is to be read to its end.
    SQLite::Statement& keptStatement(const char* sql);

    // Runs `job` on the database thread with the open connection, then `done` there
    // with what the job threw, as its caller reads it (an AppError), or with none.
    enum class Yields : bool { No, Yes };
    void start(std::function<void(SQLite::Database&)> job, std::function<void(std::exception_ptr)> done,
               Yields yields = Yields::No);

signals:
    // The tables a committed write touched; emitted on the database thread, so
    // receivers on the interface thread get it queued.
    void changed(DatabaseService::Tables tables);

private:
    template <typename Work>
    auto schedule(Tables touched, Work work, Yields yields = Yields::No)
        -> QFuture<std::invoke_result_t<Work&, SQLite::Database&>> {
        using Result = std::invoke_result_t<Work&, SQLite::Database&>;
        // A promise rather than QtConcurrent::run: waiting on a QtConcurrent future
        // can run the task on the waiting thread, beside the database thread.
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        start(
            [promise, work = std::move(work)](SQLite::Database& db) mutable {
                if constexpr (std::is_void_v<Result>)
                    work(db);
                else
                    promise->addResult(work(db));
            },
            [this, promise, touched](std::exception_ptr failure) {
                if (failure)
                    promise->setException(failure);
                else if (touched)
                    emit changed(touched);
                promise->finish();
            },
            yields);
        return future;
    }

    // Database thread only: the connection, running the opening sequence first when
    // needed. A failure names the file: "The clinic database <path> could not be
    // opened: <SQLite's text>".
    SQLite::Database& database();
    // Database thread only: runs `job` with the connection. When the open file was
    // deleted or moved away (its folder deleted while the program runs), SQLite
    // refuses every write as "attempt to write a readonly database" while the
    // connection still reads it: the file is written again at its place, the
    // connection reopened there, and the job run again.
    void runJob(const std::function<void(SQLite::Database&)>& job);
    // Database thread only: the open database written to a new file at its path,
    // with any missing folders, and the connection closed. A file found at that
    // path is never touched: AppError says it replaced the open one.
    void writeBackToItsPlace();
    // Database thread only: the failure of a statement as the caller reads it.
    AppError failure(const SQLite::Exception& error) const;
    // Asks the open connection whether another program has committed since the last
    // look, and announces every table when one has.
    void watchOtherPrograms();
    // SQLite's progress handler: nonzero interrupts the running statement.
    static int giveWay(void* service);

    DocumentsFolder m_documents;
    QThreadPool m_pool;
    std::unique_ptr<SQLite::Database> m_database;
    // Freed before the connection they belong to.
    std::map<std::string, std::unique_ptr<SQLite::Statement>> m_keptStatements;
    QString m_file; // set by the opening sequence
    QTimer m_watch;
    int m_dataVersion = 0; // database thread only: the connection's last look
    std::atomic<int> m_waiting{0}; // operations started and not yet running
    bool m_yielding = false;        // database thread only: a yielding read runs
    PatientRepository m_patients{*this};
    AppointmentRepository m_appointments{*this};
    PrescriptionRepository m_prescriptions{*this};
    StatisticsRepository m_statistics{*this};
    BackupService m_backup{*this};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DatabaseService::Tables)
