#include "data/StoredRows.h"

#include <algorithm>
#include <cstring>

namespace {

// A column with more different texts than this holds mostly unique values (ids,
// phone numbers, times); looking each up would cost more than it shares.
constexpr qsizetype kMostSharedTexts = 1024;
// A list's page (50 rows) shares too little to pay for the lookups: texts are shared
// from this row on, in the long reads (a busy day, a whole table).
constexpr qsizetype kRowsBeforeSharing = 64;

} // namespace

StoredRows::StoredRows(int columnCount) : m_columnTexts(std::max(columnCount, 1)) {}

void StoredRows::appendReal(double value) {
    qint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    m_cells.append({bits, Type::Real});
}

void StoredRows::appendText(const char* utf8, int size) {
    ColumnTexts& column = m_columnTexts[m_cells.size() % m_columnTexts.size()];
    if (!column.varied && m_cells.size() >= kRowsBeforeSharing * qsizetype(m_columnTexts.size())) {
        const auto known = column.indexes.constFind(QByteArray::fromRawData(utf8, size));
        if (known != column.indexes.constEnd()) {
            m_cells.append({known.value(), Type::Text});
            return;
        }
        if (column.indexes.size() < kMostSharedTexts) {
            column.indexes.insert(QByteArray(utf8, size), m_texts.size());
        } else {
            column.varied = true;
            column.indexes = {};
        }
    }
    m_cells.append({m_texts.size(), Type::Text});
    m_texts.append(QString::fromUtf8(utf8, size));
}

void StoredRows::appendBlob(QByteArray bytes) {
    m_cells.append({m_blobs.size(), Type::Blob});
    m_blobs.append(std::move(bytes));
}

void StoredRows::finishAppending() { m_columnTexts = {}; }

QVariant StoredRows::value(qsizetype cell) const {
    const Cell& stored = m_cells.at(cell);
    switch (stored.type) {
    case Type::Null:
        break;
    case Type::Integer:
        return QVariant(stored.number);
    case Type::Real: {
        double value = 0;
        std::memcpy(&value, &stored.number, sizeof value);
        return QVariant(value);
    }
    case Type::Text:
        return QVariant(m_texts.at(stored.number));
    case Type::Blob:
        return QVariant(m_blobs.at(stored.number));
    }
    return {};
}

const QString* StoredRows::text(qsizetype cell) const {
    const Cell& stored = m_cells.at(cell);
    return stored.type == Type::Text ? &m_texts.at(stored.number) : nullptr;
}
