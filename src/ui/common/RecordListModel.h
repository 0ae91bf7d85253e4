#pragma once

#include "ui/common/RecordListModelBase.h"

#include <QList>
#include <QThreadPool>

#include <algorithm>
#include <utility>

// The records a list controller has read, for a ListView that stays virtual at any
// length: the model builds an entry only for the rows a view asks for. Only its
// controller replaces the list. A subclass names the roles and builds each entry.
template <typename RecordType>
class RecordListModel : public RecordListModelBase {
public:
    using Record = RecordType;
    using RecordListModelBase::RecordListModelBase;
    ~RecordListModel() override { releaseElsewhere(std::move(m_records)); }

    // Drops `records` on a thread of the pool: a long list holds a million strings,
    // and freeing them would stall the interface thread.
    static void releaseElsewhere(QList<Record> records) {
        QThreadPool::globalInstance()->start([records = std::move(records)] {});
    }

    // Shows `shown` in place of the list before, which is freed elsewhere. Another list
    // is told to views as rows removed or added at the end and the rest changed, never
    // as a reset: a view then keeps the rows it has built and only rebinds them, where
    // a reset would destroy and rebuild every visible row on the interface thread at
    // each keystroke of a search. `anotherQuery` (a new search or filter, not the same
    // one read again after a change) sends the views back to the list's start.
    void show(QList<Record> shown, bool anotherQuery) {
        const int before = m_count;
        const int after = int(shown.size());
        // Each step keeps the promise of the signal before it: rows that are neither
        // removed nor added keep their records until they are told changed.
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            m_count = after;
            endRemoveRows();
        }
        QList<Record> previous = std::exchange(m_records, std::move(shown));
        if (const int kept = std::min(before, after); kept > 0)
            emit dataChanged(index(0), index(kept - 1));
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            m_count = after;
            endInsertRows();
        }
        if (anotherQuery)
            emit replaced();
        releaseElsewhere(std::move(previous));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count; }

protected:
    // The record of a valid row of this model, or none.
    const Record* recordAt(const QModelIndex& index) const {
        if (!this->checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid
                                         | QAbstractItemModel::CheckIndexOption::ParentIsInvalid))
            return nullptr;
        return &m_records.at(index.row());
    }

private:
    QList<Record> m_records;
    // The rows views know of; while the list is replaced, it is at times not yet
    // the list's length.
    int m_count = 0;
};
