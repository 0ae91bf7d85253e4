/*
 * Carries a coroutine's job to the database thread and its resumption back.
 */
#include "data/DatabaseCall.h"

#include "data/DatabaseService.h"

#include <QCoreApplication>

void startDatabaseCall(DatabaseService& database, std::function<void(SQLite::Database&)> job,
                       std::exception_ptr& failure, std::coroutine_handle<> waiting) {
    database.start(std::move(job), [&failure, waiting](std::exception_ptr thrown) {
        // Stored before the resumption is queued, since the resumed coroutine reads it; the
        // referenced object must outlive the job.
        failure = std::move(thrown);
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    });
}
