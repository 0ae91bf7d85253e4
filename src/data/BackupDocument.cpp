/*
 * Keeps each member as a producer of JSON text and writes the object by running the producers in
 * order into a sink. The device and the byte array differ only in the sink they pass. Producers
 * run again at every write, so each must be able to repeat its output.
 */
#include "data/BackupDocument.h"

#include "core/AppError.h"
#include "data/JsonTextWriter.h"

void BackupDocument::append(const QString& key, QByteArray encodedValue) {
    append(key, [encodedValue = std::move(encodedValue)](const Sink& sink) { sink(encodedValue); });
}

void BackupDocument::append(const QString& key, Producer producer) { m_members.append({key, std::move(producer)}); }

QStringList BackupDocument::keys() const {
    QStringList names;
    for (const auto& member : m_members)
        names.append(member.first);
    return names;
}

QByteArray BackupDocument::value(const QString& key) const {
    QByteArray text;
    for (const auto& [name, produce] : m_members) {
        if (name == key)
            produce([&text](QByteArrayView piece) { text.append(piece); });
    }
    return text;
}

void BackupDocument::write(const Sink& sink) const {
    sink("{");
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        // The separator goes before a member, so no comma follows the last one; an empty document
        // becomes "{}".
        sink(i == 0 ? "\n  " : ",\n  ");
        sink(JsonTextWriter::quoted(m_members.at(i).first));
        sink(": ");
        m_members.at(i).second(sink);
    }
    sink(m_members.isEmpty() ? "}" : "\n}");
}

void BackupDocument::write(QIODevice& device) const {
    write([&device](QByteArrayView piece) {
        // A short write reports no error (a full disk takes what fits): writing the
        // rest is what fails with the system's reason.
        while (!piece.isEmpty()) {
            const qint64 written = device.write(piece.data(), piece.size());
            // Zero counts as failure too, or the loop would never end. If 4 of 10 bytes are taken,
            // the next round offers the remaining 6.
            if (written <= 0)
                throw AppError(device.errorString());
            piece = piece.sliced(written);
        }
    });
}

QByteArray BackupDocument::toJson() const {
    QByteArray text;
    write([&text](QByteArrayView piece) { text.append(piece); });
    return text;
}
