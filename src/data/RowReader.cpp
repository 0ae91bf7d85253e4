#include "data/RowReader.h"

#include "app/AppError.h"

namespace {

const QString& textOf(const QVariant& value) { return *static_cast<const QString*>(value.constData()); }

} // namespace

QVariant RowReader::find(const QString& key) const {
    const qsizetype index = m_row.indexOf(key, m_next);
    if (index < 0)
        return {};
    m_next = index + 1;
    return m_row.valueAt(index);
}

QString RowReader::requiredText(const QString& key) const {
    const QVariant value = find(key);
    if (value.typeId() != QMetaType::QString)
        fail(key, "text");
    return textOf(value);
}

std::optional<QString> RowReader::optionalText(const QString& key) const {
    const QVariant value = find(key);
    if (Row::isNone(value))
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        fail(key, "text or none");
    return textOf(value);
}

qint64 RowReader::integerOr(const QString& key, qint64 fallback) const {
    const QVariant value = find(key);
    if (Row::isNone(value))
        return fallback;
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
    const QVariant value = find(key);
    if (value.typeId() == QMetaType::QString) {
        if (const auto parsed = LocalTimestamp::parse(textOf(value)))
            return *parsed;
    }
    fail(key, "a date and time");
}

void RowReader::fail(const QString& key, const char* expected) const {
    throw AppError(QStringLiteral("%1 field \"%2\" must be %3")
                       .arg(QLatin1String(m_recordName), key, QLatin1String(expected)));
}
