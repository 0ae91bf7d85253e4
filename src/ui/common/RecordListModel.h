#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QThreadPool>

// The records of a controller's published state, for a ListView that stays virtual
// at any length: the model shares the state's list and builds an entry only for the
// rows a view asks for. Only its controller replaces the list. A subclass names the
// roles and builds each entry.
template <typename Record>
class RecordListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    ~RecordListModel() override { releaseElsewhere(std::move(m_records)); }

    // Drops `records` on a thread of the pool: a long list holds a million strings,
    // and freeing them would stall the interface thread.
    static void releaseElsewhere(QList<Record> records) {
        QThreadPool::globalInstance()->start([records = std::move(records)] {});
    }

    // Shows `shown`, the list of the state just published, in place of the list of
    // the state it replaced, which is freed elsewhere. Views are reset only when the
    // list is another one.
    void replace(const QList<Record>& shown, QList<Record> replaced) {
        if (shown.constData() != m_records.constData() || shown.size() != m_records.size()) {
            beginResetModel();
            m_records = shown;
            endResetModel();
        }
        releaseElsewhere(std::move(replaced));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_records.size()); }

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
};
