/*
 * A row keeps its keys beside values held in one of two ways: in a list of its own, or as a
 * stretch of cells in a block shared with other rows. Reads go through valueAt and textAt, which
 * pick the source by whether m_stored is set. Appending to a shared row first copies its values
 * out, so the block is never written to.
 */
#include "data/Row.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

QVariant fromJsonValue(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // JSON has one number type; whole numbers are the integers of the row.
        const double number = value.toDouble();
        constexpr double kInt64Limit = 9223372036854775808.0; // 2^63
        // The limit is tested before the cast, since casting a double outside the range of qint64
        // is undefined. 3.0 becomes the integer 3, while 2.5 and 2^63 stay doubles.
        if (std::trunc(number) == number && std::fabs(number) < kInt64Limit)
            return value.toInteger(static_cast<qint64>(number));
        return number;
    }
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Array:
        return value.toArray().toVariantList();
    case QJsonValue::Object:
        return value.toObject().toVariantMap();
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

} // namespace

Row::Row(QStringList keys, QVariantList values) : m_keys(std::move(keys)), m_values(std::move(values)) {
    Q_ASSERT(m_keys.size() == m_values.size());
}

// Cells lie row after row in one block: with 3 keys, the row at index 2 starts at cell 6.
Row::Row(QStringList keys, std::shared_ptr<const StoredRows> stored, qsizetype index)
    : m_keys(std::move(keys)), m_stored(std::move(stored)), m_firstCell(index * m_keys.size()) {}

Row::Row(std::initializer_list<std::pair<QString, QVariant>> entries) {
    m_keys.reserve(qsizetype(entries.size()));
    m_values.reserve(qsizetype(entries.size()));
    for (const auto& [key, value] : entries)
        append(key, value);
}

Row Row::fromJson(const QJsonObject& object) {
    Row row;
    row.m_keys.reserve(object.size());
    row.m_values.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it)
        row.append(it.key(), fromJsonValue(it.value()));
    return row;
}

QVariantList Row::values() const {
    if (!m_stored)
        return m_values;
    QVariantList values;
    values.reserve(m_keys.size());
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        values.append(valueAt(i));
    return values;
}

QVariant Row::valueAt(qsizetype index) const {
    return m_stored ? m_stored->value(m_firstCell + index) : m_values.at(index);
}

const QString* Row::textAt(qsizetype index) const {
    if (m_stored)
        return m_stored->text(m_firstCell + index);
    const QVariant& value = m_values.at(index);
    // Points into the row's own value without copying, so the pointer must not outlive a change to
    // the row.
    return value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData()) : nullptr;
}

bool Row::operator==(const Row& other) const {
    if (m_keys != other.m_keys)
        return false;
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (valueAt(i) != other.valueAt(i))
            return false;
    }
    return true;
}

void Row::append(const QString& key, const QVariant& value) {
    if (m_stored) {
        // The copy must come before the reset, because values() still reads from the shared block.
        m_values = values();
        m_stored.reset();
    }
    m_keys.append(key);
    m_values.append(value);
}

QVariant Row::value(QStringView key) const {
    const qsizetype index = indexOf(key);
    // A missing key gives an invalid QVariant, the same as a JSON null read by fromJson.
    return index < 0 ? QVariant() : valueAt(index);
}

qsizetype Row::indexOf(QStringView key, qsizetype hint) const {
    // Records read their keys in column order, so the hint is nearly always right.
    if (hint >= 0 && hint < m_keys.size() && m_keys.at(hint) == key)
        return hint;
    // A wrong or missing hint costs only this scan, which returns the first match if a key occurs
    // twice.
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (m_keys.at(i) == key)
            return i;
    }
    return -1;
}
