#include "data/StoredRows.h"

#include <QString>

#include <algorithm>
#include <cstring>

void StoredRows::appendReal(double value) {
    qint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    m_cells.append({bits, 0, 0, Type::Real});
}

void StoredRows::appendBytes(Type type, const void* bytes, int size) {
    constexpr qsizetype kBlockSize = 4 << 20;
    if (m_blocks.isEmpty() || m_blocks.last().capacity() - m_blocks.last().size() < size) {
        QByteArray block;
        block.reserve(std::max<qsizetype>(kBlockSize, size));
        m_blocks.append(block);
    }
    QByteArray& block = m_blocks.last();
    m_cells.append({block.size(), size, quint16(m_blocks.size() - 1), type});
    block.append(static_cast<const char*>(bytes), size);
}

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
        return QVariant(QString::fromUtf8(m_blocks.at(stored.block).constData() + stored.number, stored.size));
    case Type::Blob:
        return QVariant(m_blocks.at(stored.block).mid(stored.number, stored.size));
    }
    return {};
}
