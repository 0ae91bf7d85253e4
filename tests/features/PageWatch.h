#pragma once

#include "core/AppError.h"
#include "data/AsyncWait.h"
#include "data/Records.h"
#include "ui/common/ListController.h"
#include "ui/common/MessageBars.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QObject>
#include <QPromise>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

// Every message the window's bar shows while this lives, as "Success: text",
// "Failure: text"...
class MessagesShown : public QObject {
public:
    MessagesShown() : m_serial(MessageBars::instance().serial()) {
        connect(&MessageBars::instance(), &MessageBars::changed, this, [this] {
            const MessageBars& bars = MessageBars::instance();
            if (!bars.showing() || bars.serial() == m_serial)
                return;
            m_serial = bars.serial();
            const char* kind = QMetaEnum::fromType<MessageBars::Kind>().valueToKey(int(bars.kind()));
            list.append(QString::fromLatin1(kind) + QStringLiteral(": ") + bars.text());
        });
    }

    QStringList list;

private:
    int m_serial;
};

// The text a test reads of one row of a list model.
using RowText = std::function<QString(const QModelIndex&)>;

inline QStringList rowsOf(const QAbstractItemModel& model, const RowText& text) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(text(model.index(row, 0)));
    return rows;
}

// Every row of a list model that reads its records as views reach them, read as a
// view scrolling to the end would: each row once its record is there.
inline QStringList rowsReadToEnd(const RecordListModelBase& model, const RowText& text) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        text(index); // asks for the row's page
        if (!QTest::qWaitFor([&] { return model.isRead(row); }, 10000))
            return rows << QStringLiteral("row %1 never read").arg(row);
        rows.append(text(index));
    }
    return rows;
}

// What a list page has to show each time its controller's loading changes:
// "loading" or "idle", the load error when there is one, and the rows.
class ListShown : public QObject {
public:
    ListShown(ListController& controller, RowText text) {
        connect(&controller, &LoadingController::loadingChanged, this, [this, &controller, text] {
            QString shown = controller.isLoading() ? QStringLiteral("loading") : QStringLiteral("idle");
            if (!controller.loadError().isEmpty())
                shown += QStringLiteral(" error: ") + controller.loadError();
            list.append(shown + QStringLiteral(" [") + rowsOf(*controller.model(), text).join(QStringLiteral(", "))
                        + QLatin1Char(']'));
        });
    }

    QStringList list;
};

// Lets the store's announcements of the writes already made reach their listeners
// (they are queued ahead of the writes' own answers) and waits for the loads they
// started in `controller`; false when these do not end.
inline bool settled(LoadingController& controller) {
    QCoreApplication::sendPostedEvents();
    return QTest::qWaitFor([&] { return !controller.isLoading(); }, 10000);
}

// Whether `write` (through the store) made `controller` read again once the store
// announced it; loads under way before are let end first, and a started one awaited.
template <typename Write>
bool reloadedBy(LoadingController& controller, Write write) {
    if (!settled(controller))
        return false;
    QSignalSpy loads(&controller, &LoadingController::loadingChanged);
    write();
    return settled(controller) && !loads.isEmpty();
}

// A list controller whose reads answer only when the test lets them, in any order.
template <typename Controller>
class HeldAnswers : public Controller {
public:
    using Record = typename Controller::Record;
    using Controller::Controller;

    // The read started `index`-th (from 0) answers what it read, or `failure`.
    void answer(int index, const QString& failure = {}) {
        Records<Record> records = resultOf(m_reads.at(index));
        const std::shared_ptr<QPromise<Records<Record>>>& held = m_held.at(index);
        if (failure.isEmpty())
            held->addResult(std::move(records));
        else
            held->setException(std::make_exception_ptr(AppError(failure)));
        held->finish();
    }

protected:
    QFuture<Records<Record>> query(ListWindow window) override {
        m_reads.append(Controller::query(window));
        auto held = std::make_shared<QPromise<Records<Record>>>();
        held->start();
        m_held.append(held);
        return held->future();
    }

private:
    QList<QFuture<Records<Record>>> m_reads;
    QList<std::shared_ptr<QPromise<Records<Record>>>> m_held;
};
