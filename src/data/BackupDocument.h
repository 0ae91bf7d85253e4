#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// The backup JSON object, member by member in the order added (QJsonDocument
// would sort the keys). A member's value is JSON text at member depth of the
// two-space layout, given whole or produced in pieces while the document is
// written, so a table of 100,000 rows can go to the file without being held in
// memory.
class BackupDocument {
public:
    using Sink = std::function<void(QByteArrayView)>;
    using Producer = std::function<void(const Sink&)>;

    void append(const QString& key, QByteArray encodedValue);
    void append(const QString& key, Producer producer);

    QStringList keys() const;
    // The encoded value of `key`; empty when absent.
    QByteArray value(const QString& key) const;

    // The whole document: two-space layout, UTF-8 without byte-order mark.
    // Throws AppError with the device's reason when it refuses a write; an
    // unbuffered file device keeps the system's text (such as "No space left on
    // device"), which a buffered one loses on a short write.
    void write(QIODevice& device) const;
    QByteArray toJson() const;

private:
    void write(const Sink& sink) const;

    QList<std::pair<QString, Producer>> m_members;
};
