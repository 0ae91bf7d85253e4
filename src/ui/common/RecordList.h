#pragma once

#include "data/Records.h"

#include <QFuture>

#include <utility>
#include "ui/common/ListController.h"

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
        Records<Record> records = co_await reading;
        // The controller may be gone by now: only the answer, run while it lives,
        // touches it. Not one readable row throws: a load error.
        std::optional<QString> skipped = records.skippedMessage(noun);
        co_return [this, list = std::move(records.list), skipped, query]() mutable {
            m_model.show(std::move(list), std::exchange(m_shownQuery, query) != query);
            emit countChanged();
            if (skipped)
                tellFailure(*skipped);
        };
    }

private:
    Model m_model;
    QString m_noun;
    quint64 m_query = 0;
    quint64 m_shownQuery = 0;
};
