/*
 * Numbers each load and lets an answer take effect only if it is newer than the last one accepted.
 * A load runs from load() through runLoad(), which awaits read(), to answer(), which runs the
 * returned publisher or reports the failure.
 */
#include "ui/common/LoadingController.h"

#include "ui/common/MessageBars.h"

LoadingController::LoadingController(DatabaseService& store, DatabaseService::Tables shown, QObject* parent)
    : QObject(parent), m_store(store) {
    connect(&m_store, &DatabaseService::changed, this, [this, shown](DatabaseService::Tables tables) {
        if (tables & shown)
            load();
    });
}

QCoro::Task<> LoadingController::load() {
    if (m_closed)
        return []() -> QCoro::Task<> { co_return; }();
    return runLoad();
}

QCoro::Task<> LoadingController::runLoad() {
    const quint64 load = ++m_started;
    emit loadingChanged();
    Answer publish;
    QString failure;
    try {
        // Empty when the controller was destroyed during the wait, so no member may be touched
        // after it.
        const std::optional<Answer> answered = co_await whileAlive(this, read());
        if (!answered)
            co_return;
        publish = *answered;
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    answer(load, publish, failure);
}

void LoadingController::answer(quint64 load, const Answer& publish, const QString& failure) {
    // A wait that has already ended resumes at once, ahead of an earlier load whose
    // answer is still queued: answers can come out of order.
    if (load <= m_answered || m_closed)
        return;
    // With loads 1 to 3 started, an answer from 3 sets this to 3: isLoading() turns false, and 1
    // and 2 fail the test above.
    m_answered = load;
    m_hasLoaded = true;
    m_loadError = failure;
    if (failure.isEmpty())
        publish();
    else
        tellFailure(failure);
    emit loadingChanged();
}

void LoadingController::close() { m_closed = true; }

void LoadingController::tellSuccess(const QString& text) const {
    if (!m_closed)
        MessageBars::instance().showSuccess(text);
}

void LoadingController::tellFailure(const QString& text) const {
    if (!m_closed)
        MessageBars::instance().showFailure(text);
}
