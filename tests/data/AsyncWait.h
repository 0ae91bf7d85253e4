#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QFuture>

#include <exception>
#include <optional>

// Blocking waits for tests: a future's result (rethrowing its failure), and a
// coroutine task run to its end in a local event loop (rethrowing its failure).
template <typename T>
T resultOf(QFuture<T> future) {
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

namespace AsyncWaitDetail {
template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T>& result, std::exception_ptr& failure, QEventLoop& loop,
                      bool& done) {
    try {
        result = co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<> captureVoid(QCoro::Task<> task, std::exception_ptr& failure, QEventLoop& loop, bool& done) {
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    done = true;
    loop.quit();
}
} // namespace AsyncWaitDetail

template <typename T>
T resultOf(QCoro::Task<T> task) {
    QEventLoop loop;
    std::exception_ptr failure;
    bool done = false;
    if constexpr (std::is_void_v<T>) {
        AsyncWaitDetail::captureVoid(std::move(task), failure, loop, done);
        if (!done)
            loop.exec();
        if (failure)
            std::rethrow_exception(failure);
    } else {
        std::optional<T> result;
        AsyncWaitDetail::capture(std::move(task), result, failure, loop, done);
        if (!done)
            loop.exec();
        if (failure)
            std::rethrow_exception(failure);
        return *result;
    }
}

// The text of the failure `work` ends with; empty when it succeeds.
template <typename Work>
QString failureOf(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}
