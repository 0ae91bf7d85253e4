/*
 * Turns the untyped values of a row into typed record fields, or throws. The getters find their
 * keys through one shared position, the place after the last hit, so fields asked for in column
 * order are met without a search.
 */
#include "data/RowReader.h"

#include "core/AppError.h"

qsizetype RowReader::find(const QString& key) const {
    const qsizetype index = m_row.indexOf(key, m_next);
    // A miss leaves the position alone, so an absent optional column does not lose the place.
    if (index >= 0)
        m_next = index + 1;
    return index;
}

const QString* RowReader::findText(const QString& key) const {
    const qsizetype index = find(key);
    return index < 0 ? nullptr : m_row.textAt(index);
}

QString RowReader::requiredText(const QString& key) const {
    const QString* text = findText(key);
    if (!text)
        fail(key, "text");
    return *text;
}

std::optional<QString> RowReader::optionalText(const QString& key) const {
    const qsizetype index = find(key);
    if (index < 0)
        return std::nullopt;
    // findText would not do here: its null covers both an absent key, which is fine, and a wrong
    // type, which must fail.
    if (const QString* text = m_row.textAt(index))
        return *text;
    if (!Row::isNone(m_row.valueAt(index)))
        fail(key, "text or none");
    return std::nullopt;
}

qint64 RowReader::integerOr(const QString& key, qint64 fallback) const {
    const qsizetype index = find(key);
    if (index < 0)
        return fallback;
    const QVariant value = m_row.valueAt(index);
    if (Row::isNone(value))
        return fallback;
    // A double fails even when it is integral, such as 3.0.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return value.toLongLong();
    default:
        fail(key, "an integer or none");
    }
}

LocalTimestamp RowReader::timestamp(const QString& key) const {
    if (const QString* text = findText(key)) {
        if (const auto parsed = LocalTimestamp::parse(*text))
            return *parsed;
    }
    fail(key, "a date and time");
}

void RowReader::fail(const QString& key, const char* expected) const {
    throw AppError(QStringLiteral("%1 field \"%2\" must be %3")
                       .arg(QLatin1String(m_recordName), key, QLatin1String(expected)));
}
