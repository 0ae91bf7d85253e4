#pragma once

#include "core/BlockingWait.h"

#include <QCoroTask>
#include <QFuture>
#include <QString>

// Blocking waits for tests: the result of a future or of a coroutine task,
// rethrowing its failure.
template <typename T>
T resultOf(QFuture<T> future) {
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

template <typename T>
T resultOf(QCoro::Task<T> task) {
    return blockingWait(std::move(task));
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
