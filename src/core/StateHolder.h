#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

// The one immutable state of a page controller and the steps every controller takes
// the same way. Every change goes through the state's copy function
// (`State::copyWith(State::Changes)`, which keeps unnamed fields and clears the
// one-shot messages `successMessage` and `errorMessage` unless given); a state equal
// to the current one is not published again; once closed, or once its controller is
// gone, nothing is published, while database work already started stands.
template <typename State>
class StateHolder {
public:
    using Changes = typename State::Changes;
    // Called after each publication with the state it replaced, so the controller can
    // show the new state (models, change signal) and free the old one where it likes.
    using Shown = std::function<void(State replaced)>;

    StateHolder(QObject* controller, Shown shown) : m_controller(controller), m_shown(std::move(shown)) {}

    const State& state() const { return m_state; }
    bool isClosed() const { return m_closed; }
    void close() { m_closed = true; }
    // Closes and hands the state over, for a controller's destructor to free its
    // long lists where it likes.
    State release() {
        m_closed = true;
        return std::exchange(m_state, State{});
    }

    // The first change is always published, so a screen learns the initial state too.
    void publish(Changes changes) {
        if (m_closed)
            return;
        State next = m_state.copyWith(std::move(changes));
        if (m_published && next == m_state)
            return;
        m_published = true;
        m_shown(std::exchange(m_state, std::move(next)));
    }

    // Numbers a load as it starts.
    quint64 startLoad() { return ++m_loadsStarted; }
    // Takes the answer of load `load` (its list or its failure) when no later load has
    // answered yet; false when one has, and the older answer must not replace the
    // newer one on screen. A wait that has already ended resumes at once, ahead of an
    // earlier load whose resumption is still queued, so answers can come out of order.
    bool takeAnswer(quint64 load) {
        if (load < m_newestAnswer)
            return false;
        m_newestAnswer = load;
        return true;
    }

    // Runs `start` (a database change returning an awaitable), publishes
    // `successMessage` when it is done and then awaits `reload()`; on failure it
    // publishes `failurePrefix` and the failure's text, and does not reload.
    template <typename Start, typename Reload>
    QCoro::Task<> changeThenReload(Start start, QString successMessage, QString failurePrefix, Reload reload) {
        const QPointer<QObject> alive(m_controller);
        const std::optional<QString> failure =
            co_await saveThenReload(std::move(start), std::move(successMessage), std::move(failurePrefix), std::move(reload));
        if (failure && alive)
            publish({.errorMessage = *failure});
    }

    // The same for a form that waits for its save: the failure's text (prefix and
    // reason) is returned instead of published, so the form can show it beside the
    // values it keeps. None once the change is stored and the reload has answered.
    template <typename Start, typename Reload>
    QCoro::Task<std::optional<QString>> saveThenReload(Start start, QString successMessage, QString failurePrefix,
                                                       Reload reload) {
        // The holder lives in its controller: after each wait, `this` is only
        // touched while the controller is.
        const QPointer<QObject> alive(m_controller);
        try {
            co_await start();
        } catch (const std::exception& error) {
            co_return failurePrefix + failureText(error);
        }
        if (alive)
            publish({.successMessage = std::move(successMessage)});
        if (alive)
            co_await reload();
        co_return std::nullopt;
    }

    static QString failureText(const std::exception& error) { return QString::fromUtf8(error.what()); }

private:
    QObject* m_controller;
    Shown m_shown;
    State m_state;
    bool m_published = false;
    bool m_closed = false;
    quint64 m_loadsStarted = 0;
    quint64 m_newestAnswer = 0;
};
