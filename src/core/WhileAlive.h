#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPointer>

#include <optional>
#include <type_traits>
#include <utility>

// Awaits work on behalf of `owner`, which may be destroyed meanwhile (a page left
// while its read runs): the work's result while the owner lives, none once it is
// gone. A failure reaches a living owner as thrown. The work that was started stands
// either way; only its answer goes to nobody. Every controller awaits through this,
// so none keeps its own "is it still alive" check.
template <typename T>
using Answered = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

template <typename Awaitable>
struct AwaitedResult;
template <typename T>
struct AwaitedResult<QFuture<T>> {
    using type = T;
};
template <typename T>
struct AwaitedResult<QCoro::Task<T>> {
    using type = T;
};
// Any other awaitable that answers through its own await_resume.
template <typename Awaitable>
    requires requires(Awaitable& work) { work.await_resume(); }
struct AwaitedResult<Awaitable> {
    using type = decltype(std::declval<Awaitable&>().await_resume());
};

template <typename Awaitable>
auto whileAlive(QObject* owner, Awaitable work) -> QCoro::Task<Answered<typename AwaitedResult<Awaitable>::type>> {
    using Result = typename AwaitedResult<Awaitable>::type;
    const QPointer<QObject> alive(owner);
    try {
        if constexpr (std::is_void_v<Result>) {
            co_await std::move(work);
            co_return !alive.isNull();
        } else {
            Result result = co_await std::move(work);
            if (!alive)
                co_return std::nullopt;
            co_return std::optional<Result>(std::move(result));
        }
    } catch (...) {
        if (alive)
            throw;
    }
    co_return Answered<Result>{};
}
