#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>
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
    const QVariantList& values() const { return m_values; }
    const QString& keyAt(qsizetype index) const { return m_keys.at(index); }
    const QVariant& valueAt(qsizetype index) const { return m_values.at(index); }

    bool contains(QStringView key) const { return indexOf(key) >= 0; }
    // The value under `key`; an invalid QVariant when the key is absent.
    QVariant value(QStringView key) const;

    bool operator==(const Row& other) const = default;

private:
    qsizetype indexOf(QStringView key) const;

    QStringList m_keys;
    QVariantList m_values;
};
