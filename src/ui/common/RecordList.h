#pragma once

#include "data/ListWindow.h"
#include "data/Records.h"

#include "ui/common/ListController.h"

#include <QFuture>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

// A list page's controller over one record model (a RecordListModel subclass). A load
// reads the first page of the list (or, read again after a change, the pages the views
// use), shows it, and then counts the list when the pages read do not show where it
// ends; further pages are read as the views reach them. Rows it could not read are
// counted on the message bar ("2 patient records could not be read") and shown blank
// in their place; a first page without one readable row is a load error.
template <typename Model>
class RecordList : public ListController {
public:
    using Record = typename Model::Record;

    RecordList(DatabaseService& store, DatabaseService::Tables shown, QString noun, QObject* parent)
        : ListController(store, shown, parent), m_model(this), m_noun(std::move(noun)) {
        m_model.setPageReader([this](quint64 list, int page) { readPage(list, page); });
    }

    RecordListModelBase* model() override { return &m_model; }
    bool readingAnotherList() const override { return isLoading() && m_query != m_shownQuery; }
    bool isCounting() const override { return m_counting; }
    Model& records() { return m_model; }

protected:
    // Starts reading the stretch `window` of the records a load shows, with the
    // controller's current filters.
    virtual QFuture<Records<Record>> query(ListWindow window) = 0;
    // Starts counting them; a read that yields to the others.
    virtual QFuture<qsizetype> queryCount() = 0;
    // Said by a subclass whose search or filter changed: the next list is another
    // query's, shown from its start, where a list read again keeps the view's place.
    void queryChanged() { ++m_query; }

    QCoro::Task<Answer> read() override {
        // Enough for the screens about the view's place.
        constexpr int kPagesReadAgain = 4;
        const quint64 query = m_query;
        QList<int> pages = query != m_shownQuery ? QList<int>() : m_model.pagesInUse(kPagesReadAgain);
        if (pages.isEmpty())
            pages.append(0);
        std::sort(pages.begin(), pages.end());
        // Every read is started while the controller surely lives; after the first wait
        // it may be gone, and only the answer, run while it lives, touches it.
        QList<QFuture<Records<Record>>> reading;
        for (const int page : pages)
            reading.append(pageOf(page));
        const QString noun = m_noun;
        auto read = std::make_shared<typename Model::Pages>();
        std::optional<int> count;
        qsizetype skipped = 0;
        for (qsizetype i = 0; i < pages.size() && !count; ++i) {
            co_await QFuture<void>(reading.at(i));
            Records<Record> records = reading[i].takeResult();
            // Not one readable row of the first screen: a load error.
            if (i == 0)
                records.skippedMessage(noun);
            skipped += records.skipped();
            const qsizetype rows = records.list.size() + records.skipped();
            // A short page shows where the list ends.
            if (rows < Model::pageSize)
                count = int(pages.at(i) * Model::pageSize + rows);
            (*read)[pages.at(i)] = inPlace(std::move(records));
        }
        const std::optional<QString> skippedText =
            skipped > 0 ? std::optional(unreadableRecordsText(skipped, noun)) : std::nullopt;
        co_return [this, read, count, skippedText, query] {
            const bool anotherQuery = std::exchange(m_shownQuery, query) != query;
            const int firstRows = read->empty() ? 0 : int(read->begin()->second.size());
            const quint64 list = m_model.show(std::move(*read), count.value_or(anotherQuery ? firstRows : -1), anotherQuery);
            m_counting = !count;
            emit countChanged();
            if (!count)
                countRecords(list);
            if (skippedText)
                tellFailure(*skippedText);
        };
    }

private:
    QFuture<Records<Record>> pageOf(int page) { return query(ListWindow{page * Model::pageSize, Model::pageSize}); }

    // The page's records with a blank record where a row could not be read, so that
    // every row keeps its place in the list.
    static QList<Record> inPlace(Records<Record> records) {
        for (const UnreadableRow& row : records.unreadable)
            records.list.insert(std::min(row.index, records.list.size()), Record());
        return std::move(records.list);
    }

    QCoro::Task<> readPage(quint64 list, int page) {
        // A page of the list on show, unless another search or filter is being read.
        if (list != m_model.list() || m_query != m_shownQuery)
            co_return;
        try {
            std::optional<Records<Record>> records = co_await whileAlive(this, pageOf(page));
            if (!records)
                co_return;
            const qsizetype skipped = records->skipped();
            m_model.addPage(list, page, inPlace(std::move(*records)));
            if (skipped > 0 && list == m_model.list())
                tellFailure(unreadableRecordsText(skipped, m_noun));
        } catch (const std::exception& error) {
            if (list == m_model.list())
                tellFailure(failureText(error));
        }
    }

    QCoro::Task<> countRecords(quint64 list) {
        while (true) {
            try {
                const std::optional<qsizetype> counted = co_await whileAlive(this, queryCount());
                if (counted && list == m_model.list())
                    finishCounting(list, int(*counted));
                co_return;
            } catch (const DatabaseService::Interrupted&) {
                // It gave way to another operation: counted again unless its list is gone.
                if (list != m_model.list())
                    co_return;
            } catch (const std::exception& error) {
                if (list == m_model.list()) {
                    finishCounting(list, m_model.rowCount());
                    tellFailure(failureText(error));
                }
                co_return;
            }
        }
    }

    void finishCounting(quint64 list, int count) {
        m_model.setCount(list, count);
        m_counting = false;
        emit countChanged();
    }

    Model m_model;
    QString m_noun;
    quint64 m_query = 0;
    quint64 m_shownQuery = 0;
    bool m_counting = false;
};
