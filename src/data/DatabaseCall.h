#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

class DatabaseService;

namespace SQLite {
class Database;
}

// Work for the database thread that a coroutine on the interface thread awaits
// once: `co_await` runs it like DatabaseService::run and resumes the coroutine with
// its result, or rethrows its failure, through one queued call. A QFuture's watcher
// wakes the interface thread several times for the same answer, which a keystroke's
// search feels.
template <typename Result>
class DatabaseCall {
public:
    using Work = std::function<Result(SQLite::Database&)>;

    DatabaseCall(DatabaseService& database, Work work) : m_database(database), m_work(std::move(work)) {}
    DatabaseCall(DatabaseCall&&) = default;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) {
        startDatabaseCall(
            m_database, [this](SQLite::Database& db) { m_result.emplace(m_work(db)); }, m_failure, waiting);
    }
    Result await_resume() {
        if (m_failure)
            std::rethrow_exception(m_failure);
        return std::move(*m_result);
    }

private:
    DatabaseService& m_database;
    Work m_work;
    std::optional<Result> m_result;
    std::exception_ptr m_failure;
};

// Runs `job` on the database thread of `database`, keeps its failure in `failure`,
// then resumes `waiting` on the application's thread. Resuming stops once the
// application object is gone.
void startDatabaseCall(DatabaseService& database, std::function<void(SQLite::Database&)> job,
                       std::exception_ptr& failure, std::coroutine_handle<> waiting);
