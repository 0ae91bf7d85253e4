#pragma once

#include "core/AppError.h"
#include "core/WhileAlive.h"
#include "data/DatabaseService.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include <functional>

// What every page controller that reads the clinic records shares, written once:
// - a load, started when QML has set the controller's properties and again whenever
//   the store announces a change of a table it shows (a record saved on another page,
//   in a form, or by another program);
// - `isLoading` until the newest load has answered, `hasLoaded` once any has;
// - `loadError`, why the records could not be read, kept until a load succeeds, so a
//   page shows its error panel and never an empty list for a file it could not read;
// - stale answers: an older load that answers after a newer one is dropped;
// - one-shot messages on the window's message bar;
// - close: once closed, or destroyed, nothing more is published or said, while work
//   already started on the store stands.
class LoadingController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("The base of the page controllers")

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY loadingChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadingChanged)

public:
    LoadingController(DatabaseService& store, DatabaseService::Tables shown, QObject* parent);

    // Starts a load and completes when its answer is published, or dropped for a newer
    // one. The page's own loads start by themselves; this is for C++ callers and tests.
    QCoro::Task<> load();
    Q_INVOKABLE void reload() { load(); }
    Q_INVOKABLE void close();
    bool isClosed() const { return m_closed; }

    bool isLoading() const { return m_answered < m_started; }
    bool hasLoaded() const { return m_hasLoaded; }
    QString loadError() const { return m_loadError; }

    void classBegin() override {}
    void componentComplete() override { load(); }

signals:
    void loadingChanged();

protected:
    // What publishes a load's answer; run only while it is the newest answer and the
    // controller still listens.
    using Answer = std::function<void()>;
    // One load's reads. A failure thrown here becomes `loadError`.
    virtual QCoro::Task<Answer> read() = 0;

    DatabaseService& store() const { return m_store; }
    // The window's message bar, unless closed.
    void tellSuccess(const QString& text) const;
    void tellFailure(const QString& text) const;
    // A page's own change (a delete, a status): awaits `writing` and tells how it went,
    // `successText`, or `failurePrefix` followed by the reason. The lists follow by
    // themselves when the store announces the change.
    template <typename Write>
    QCoro::Task<> change(Write writing, QString successText, QString failurePrefix);

private:
    QCoro::Task<> runLoad();
    void answer(quint64 load, const Answer& publish, const QString& failure);

    DatabaseService& m_store;
    quint64 m_started = 0;
    quint64 m_answered = 0;
    bool m_hasLoaded = false;
    bool m_closed = false;
    QString m_loadError;
};

template <typename Write>
QCoro::Task<> LoadingController::change(Write writing, QString successText, QString failurePrefix) {
    try {
        if (co_await whileAlive(this, std::move(writing)))
            tellSuccess(successText);
    } catch (const std::exception& error) {
        tellFailure(failurePrefix + failureText(error));
    }
}
