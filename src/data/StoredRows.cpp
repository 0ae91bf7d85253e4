#include "data/StoredRows.h"

#include <QString>

#include <cstring>

void StoredRows::appendReal(double value) {
    qint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    m_cells.append({bits, 0, Type::Real});
}

void StoredRows::appendBytes(Type type, const void* bytes, int size) {
    m_cells.append({m_bytes.size(), size, type});
    m_bytes.append(static_cast<const char*>(bytes), size);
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
        return QVariant(QString::fromUtf8(m_bytes.constData() + stored.number, stored.size));
    case Type::Blob:
        return QVariant(m_bytes.mid(stored.number, stored.size));
    }
    return {};
}
