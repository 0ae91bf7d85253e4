#include "data/BackupDocument.h"

#include "app/AppError.h"
#include "data/JsonTextWriter.h"

#include <QBuffer>

void BackupDocument::append(const QString& key, QByteArray encodedValue) {
    m_members.append({key, std::move(encodedValue)});
}

bool BackupDocument::contains(const QString& key) const {
    return std::any_of(m_members.cbegin(), m_members.cend(), [&](const auto& member) { return member.first == key; });
}

QByteArray BackupDocument::value(const QString& key) const {
    for (const auto& [name, encoded] : m_members) {
        if (name == key)
            return encoded;
    }
    return {};
}

QStringList BackupDocument::keys() const {
    QStringList names;
    for (const auto& member : m_members)
        names.append(member.first);
    return names;
}

void BackupDocument::write(QIODevice& device) const {
    auto put = [&device](QByteArrayView bytes) {
        if (device.write(bytes.data(), bytes.size()) != bytes.size())
            throw AppError(device.errorString());
    };
    put("{");
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        put(i == 0 ? "\n  " : ",\n  ");
        put(JsonTextWriter::quoted(m_members.at(i).first));
        put(": ");
        put(m_members.at(i).second);
    }
    put(m_members.isEmpty() ? "}" : "\n}");
}

QByteArray BackupDocument::toJson() const {
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return text;
}
