#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

// The values of the rows one statement returned, as SQLite gave them: integers
// and numbers as they are, text as UTF-8 in one buffer. A value becomes a QVariant
// only when it is read, so the database thread makes no string per value and the
// reading thread makes only the strings it asks for (a 100,000-row list would
// otherwise cost over a million allocations on one thread and frees on another).
class StoredRows {
public:
    void appendNull() { m_cells.append({0, 0, 0, Type::Null}); }
    void appendInteger(qint64 value) { m_cells.append({value, 0, 0, Type::Integer}); }
    void appendReal(double value);
    void appendText(const char* utf8, int size) { appendBytes(Type::Text, utf8, size); }
    void appendBlob(const void* bytes, int size) { appendBytes(Type::Blob, bytes, size); }

    qsizetype cellCount() const { return m_cells.size(); }
    // None (an invalid QVariant), qint64, double, QString or QByteArray.
    QVariant value(qsizetype cell) const;

private:
    enum class Type : quint8 { Null, Integer, Real, Text, Blob };
    struct Cell {
        qint64 number; // the integer, the bits of the double, or the offset of the bytes in their block
        qint32 size;
        quint16 block;
        Type type;
    };

    void appendBytes(Type type, const void* bytes, int size);

    // Text goes into blocks that are never moved, so growing costs no copying.
    QList<QByteArray> m_blocks;
    QList<Cell> m_cells;
};
