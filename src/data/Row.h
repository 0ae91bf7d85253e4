#pragma once

#include "data/StoredRows.h"

#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

// One row as column name -> value, in column order. Values are text (QString),
// integers (qint64), other numbers, or none (an invalid QVariant). The maps of
// Qt sort their keys, so a row keeps its own order; rows read by one statement
// share one key list.
class Row {
public:
    Row() = default;
    Row(QStringList keys, QVariantList values);
    Row(std::initializer_list<std::pair<QString, QVariant>> entries);
    // Row `index` of the rows a statement returned.
    Row(QStringList keys, std::shared_ptr<const StoredRows> stored, qsizetype index);

    // Values of a JSON object: integral numbers become qint64, arrays and objects
    // become QVariantList and QVariantMap. Key order is the object's (sorted).
    static Row fromJson(const QJsonObject& object);

    static bool isNone(const QVariant& value) { return !value.isValid() || value.typeId() == QMetaType::Nullptr; }
    // The value of an optional text field: none stays none.
    static QVariant textOrNone(const std::optional<QString>& text) { return text ? QVariant(*text) : QVariant(); }

    void append(const QString& key, const QVariant& value);

    qsizetype size() const { return m_keys.size(); }
    bool isEmpty() const { return m_keys.isEmpty(); }
    const QStringList& keys() const { return m_keys; }
    QVariantList values() const;
    const QString& keyAt(qsizetype index) const { return m_keys.at(index); }
    QVariant valueAt(qsizetype index) const;
    // The text at `index` read in place; null when the value there is not text.
    const QString* textAt(qsizetype index) const;

    bool contains(QStringView key) const { return indexOf(key) >= 0; }
    // The value under `key`; an invalid QVariant when the key is absent.
    QVariant value(QStringView key) const;
    // The position of `key`, looked for at `hint` first; -1 when absent.
    qsizetype indexOf(QStringView key, qsizetype hint = 0) const;

    bool operator==(const Row& other) const;

private:
    QStringList m_keys;
    QVariantList m_values; // when not stored
    std::shared_ptr<const StoredRows> m_stored;
    qsizetype m_firstCell = 0;
};

Q_DECLARE_TYPEINFO(Row, Q_RELOCATABLE_TYPE);
