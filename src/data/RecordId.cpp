/*
 * Fills 16 bytes from the system's random source, sets the bits that mark a UUID, and cuts the 32
 * hex digits into groups of 8, 4, 4, 4 and 12.
 */
#include "data/RecordId.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

QString newRecordId() {
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QByteArray bytes(reinterpret_cast<const char*>(words.data()), 16);
    bytes[6] = char((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = char((bytes[8] & 0x3f) | 0x80); // variant 10
    const QByteArray hex = bytes.toHex();
    return QString::fromLatin1(hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-'
                               + hex.mid(20));
}
