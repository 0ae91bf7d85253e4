#pragma once

#include "ui/common/RecordListModelBase.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

// The records of a list page for a ListView, at any length: the model knows how many
// rows the list has and holds only pages of rows near those the views have asked for
// lately. A row whose page is not held reads as a blank record and asks its
// controller for the page; when the page comes, its rows are told changed. Only its
// controller gives the model its rows. A subclass names the roles and builds each
// entry from a record.
template <typename RecordType>
class RecordListModel : public RecordListModelBase {
public:
    using Record = RecordType;
    // Page number to its records, in order.
    using Pages = std::map<int, QList<Record>>;
    // Reads page `page` of list `list` (see show) and gives it to addPage.
    using PageReader = std::function<void(quint64 list, int page)>;

    // Rows a page holds: a few screens of rows, read in a fraction of a millisecond.
    static constexpr int pageSize = 50;
    // Pages held at most: the screens about the views' place, and little memory.
    static constexpr int pagesKept = 20;

    using RecordListModelBase::RecordListModelBase;

    void setPageReader(PageReader reader) { m_reader = std::move(reader); }

    // Shows `pages` of another list in place of the one before, as rows removed or added
    // at the end and the rest changed, never as a reset: a view then keeps the rows it
    // has built and only rebinds them, where a reset would destroy and rebuild every
    // visible row on the interface thread at each keystroke of a search. The list has
    // `count` rows; a negative count keeps the rows shown, or as many as the pages
    // read show, until setCount says.
    // `anotherQuery` (a new search or filter, not the same one read again after a
    // change) sends the views back to the list's start. Returns the new list's number.
    quint64 show(Pages pages, int count, bool anotherQuery) {
        ++m_list;
        if (count < 0) {
            count = m_count;
            if (!pages.empty())
                count = std::max(count, int(pages.rbegin()->first * pageSize + pages.rbegin()->second.size()));
        }
        m_pages = std::move(pages);
        m_lastUse.clear();
        for (const auto& page : m_pages)
            m_lastUse[page.first] = ++m_uses;
        m_asked.clear();
        setCount(count, /*changeKept=*/true);
        if (anotherQuery)
            emit replaced();
        return m_list;
    }

    // The length of list `list`, once counted; nothing when another list is on show.
    void setCount(quint64 list, int count) {
        if (list == m_list)
            setCount(count, /*changeKept=*/false);
    }

    // Page `page` of list `list`, as read; nothing when another list is on show.
    void addPage(quint64 list, int page, QList<Record> records) {
        if (list != m_list)
            return;
        m_asked.remove(page);
        m_pages[page] = std::move(records);
        m_lastUse[page] = ++m_uses;
        dropFarPages();
        const int first = page * pageSize;
        const int last = std::min(first + pageSize, m_count) - 1;
        if (first <= last)
            emit dataChanged(index(first), index(last));
    }

    // The number show() gave the list on show.
    quint64 list() const { return m_list; }

    // The pages held, most lately used first: what a list read again reads again.
    QList<int> pagesInUse(int most) const {
        QList<std::pair<quint64, int>> uses;
        for (const auto& [page, use] : m_lastUse)
            uses.append({use, page});
        std::sort(uses.rbegin(), uses.rend());
        QList<int> pages;
        for (qsizetype i = 0; i < uses.size() && i < most; ++i)
            pages.append(uses.at(i).second);
        return pages;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count; }

    bool isRead(int row) const override { return row >= 0 && row < m_count && m_pages.contains(row / pageSize); }

protected:
    // The record of a valid row of this model, a blank one while its page is read, or none.
    const Record* recordAt(const QModelIndex& index) const {
        if (!this->checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid
                                         | QAbstractItemModel::CheckIndexOption::ParentIsInvalid))
            return nullptr;
        const int page = index.row() / pageSize;
        const auto held = m_pages.find(page);
        static const Record blank;
        if (held == m_pages.end()) {
            ask(page);
            return &blank;
        }
        m_lastUse[page] = ++m_uses;
        // A page read after the list got shorter: its rows past the end are blank until
        // the count that follows the change removes them.
        const int row = index.row() % pageSize;
        return row < held->second.size() ? &held->second.at(row) : &blank;
    }

private:
    void setCount(int count, bool changeKept) {
        const int before = m_count;
        // Each step keeps the promise of the signal before it: rows that are neither
        // removed nor added keep their records until they are told changed.
        if (count < before) {
            beginRemoveRows({}, count, before - 1);
            m_count = count;
            endRemoveRows();
        }
        if (const int kept = std::min(before, count); changeKept && kept > 0)
            emit dataChanged(index(0), index(kept - 1));
        if (count > before) {
            beginInsertRows({}, before, count - 1);
            m_count = count;
            endInsertRows();
        }
    }

    // Asks for `page` once, after the view's call that needed it has returned (the
    // answer may otherwise come while the view is still reading rows).
    void ask(int page) const {
        if (!m_reader || m_asked.contains(page))
            return;
        m_asked.insert(page);
        QMetaObject::invokeMethod(
            const_cast<RecordListModel*>(this), [this, list = m_list, page] { m_reader(list, page); },
            Qt::QueuedConnection);
    }

    // Forgets the pages used least lately; rows on screen keep what they were given.
    void dropFarPages() {
        while (int(m_pages.size()) > pagesKept) {
            const auto oldest = std::min_element(m_lastUse.begin(), m_lastUse.end(),
                                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            m_pages.erase(oldest->first);
            m_lastUse.erase(oldest);
        }
    }

    PageReader m_reader;
    Pages m_pages;
    // When each held page was last read by a view; a view's read counts as use.
    mutable std::map<int, quint64> m_lastUse;
    mutable quint64 m_uses = 0;
    mutable QSet<int> m_asked;
    quint64 m_list = 0;
    // The rows views know of; while the list is replaced, it is at times not yet
    // the list's length.
    int m_count = 0;
};
