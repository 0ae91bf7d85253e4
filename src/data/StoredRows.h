#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

// The values of the rows one statement returned, row after row: integers and
// numbers as they are, text decoded once into the QString every reader shares.
// A record made from the rows keeps those same strings, so a long list costs at
// most one string per text value and no copy, and a value becomes a QVariant only
// when it is asked for as one. In a long read, a text that repeats in its column (a
// gender, a blood type, a common name) is decoded once and shared by every row that has it.
class StoredRows {
public:
    explicit StoredRows(int columnCount);

    // Each appends the next cell: the columns of the first row, then of the next.
    void appendNull() { m_cells.append({0, Type::Null}); }
    void appendInteger(qint64 value) { m_cells.append({value, Type::Integer}); }
    void appendReal(double value);
    void appendText(const char* utf8, int size);
    void appendBlob(QByteArray bytes);
    // Drops what appending needed; call once every row is in.
    void finishAppending();

    // None (an invalid QVariant), qint64, double, QString or QByteArray.
    QVariant value(qsizetype cell) const;
    // The text of `cell`; null when the cell holds no text.
    const QString* text(qsizetype cell) const;

private:
    enum class Type : quint8 { Null, Integer, Real, Text, Blob };
    struct Cell {
        qint64 number; // the integer, the bits of the double, or the index of the text or bytes
        Type type;
    };
    // The texts a column has had so far, by their UTF-8, while there are few.
    struct ColumnTexts {
        QHash<QByteArray, qsizetype> indexes;
        bool varied = false; // too many different texts to be worth looking up
    };

    // Cells and texts go into pieces of a fixed size that never move: a list
    // grown in one piece would be copied and its new pages touched again each time.
    // Only the first piece grows as it fills, so a read of a few rows (a patient
    // field's suggestions) does not ask the allocator for a whole piece.
    template <typename Value>
    class Pieces {
    public:
        static constexpr qsizetype kPieceSize = 4096;
        static constexpr qsizetype kFirstPieceStart = 64;
        qsizetype size() const { return m_size; }
        const Value& at(qsizetype index) const { return m_pieces[index / kPieceSize][index % kPieceSize]; }
        void append(Value value) {
            if (m_size % kPieceSize == 0)
                m_pieces.emplace_back().reserve(m_size == 0 ? kFirstPieceStart : kPieceSize);
            m_pieces.back().push_back(std::move(value));
            ++m_size;
        }

    private:
        std::vector<std::vector<Value>> m_pieces;
        qsizetype m_size = 0;
    };

    Pieces<Cell> m_cells;
    Pieces<QString> m_texts;
    QList<QByteArray> m_blobs;
    std::vector<ColumnTexts> m_columnTexts;
};
