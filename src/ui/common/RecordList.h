#pragma once

#include "data/Records.h"

#include "ui/common/ListController.h"

#include <QFuture>

#include <memory>
#include <utility>

// A list page's controller over one record model (a RecordListModel subclass): a load
// shows the records it read, and rows it could not read are counted on the message
// bar ("2 patient records could not be read"); not one readable row is a load error.
template <typename Model>
class RecordList : public ListController {
public:
    using Record = typename Model::Record;

    RecordList(DatabaseService& store, DatabaseService::Tables shown, QString noun, QObject* parent)
        : ListController(store, shown, parent), m_model(this), m_noun(std::move(noun)) {}

    RecordListModelBase* model() override { return &m_model; }
    bool readingAnotherList() const override { return isLoading() && m_query != m_shownQuery; }
    Model& records() { return m_model; }

protected:
    // Starts reading the records a load shows, with the controller's current filters.
    virtual QFuture<Records<Record>> query() = 0;
    // Said by a subclass whose search or filter changed: the next list is another
    // query's, shown from its start, where a list read again keeps the view's place.
    void queryChanged() { ++m_query; }

    QCoro::Task<Answer> read() override {
        QFuture<Records<Record>> reading = query();
        const QString noun = m_noun;
        const quint64 query = m_query;
        co_await QFuture<void>(reading);
        // Taken out of the future, whose watcher is deleted later on this thread and
        // would otherwise hold the last copy of a list that is dropped.
        Records<Record> records = reading.takeResult();
        // The controller may be gone by now: only the answer, run while it lives,
        // touches it. Not one readable row throws: a load error.
        std::optional<QString> skipped = records.skippedMessage(noun);
        auto delivery = std::make_shared<Delivery>(std::move(records.list));
        co_return [this, delivery, skipped, query] {
            m_model.show(std::move(delivery->list), std::exchange(m_shownQuery, query) != query);
            emit countChanged();
            if (skipped)
                tellFailure(*skipped);
        };
    }

private:
    // A list on its way to the model. One that never gets there (a stale answer, a
    // controller gone) is freed elsewhere, as the model frees the lists it replaces:
    // freeing a long list would stall the interface thread.
    struct Delivery {
        QList<Record> list;
        ~Delivery() {
            if (!list.isEmpty())
                Model::releaseElsewhere(std::move(list));
        }
    };

    Model m_model;
    QString m_noun;
    quint64 m_query = 0;
    quint64 m_shownQuery = 0;
};
