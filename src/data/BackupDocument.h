#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <utility>

// The backup JSON object, member by member in the order added. Each value is kept
// as its encoded JSON text at member depth of the two-space layout, so a table of
// 100,000 rows costs its text and nothing more, and the keys keep their order.
class BackupDocument {
public:
    void append(const QString& key, QByteArray encodedValue);

    bool contains(const QString& key) const;
    // The encoded value of `key`; empty when absent.
    QByteArray value(const QString& key) const;
    QStringList keys() const;

    // The whole document: two-space layout, UTF-8 without byte-order mark.
    // Throws AppError when the device refuses a write.
    void write(QIODevice& device) const;
    QByteArray toJson() const;

private:
    QList<std::pair<QString, QByteArray>> m_members;
};
