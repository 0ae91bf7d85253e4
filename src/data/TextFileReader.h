#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

// Reads a UTF-8 text file, whole or a range of it, in pieces of a fixed size at
// most, each ending on a whole UTF-8 sequence and checked as UTF-8: a file of any
// size is read with one small buffer. A leading byte-order mark is skipped (Windows
// editors start UTF-8 files with it).
class TextFileReader {
public:
    // Throws AppError ("Could not read ...") for a folder, a pipe or a device, and
    // for a file that cannot be opened: a pipe would block the read, and a device
    // such as /dev/zero would never end.
    TextFileReader(const QString& path, qsizetype pieceSize);

    qint64 size() const { return m_file.size(); }
    // Reads from the file offset `begin` up to `end` from now on.
    void setRange(qint64 begin, qint64 end);
    // The next piece; empty at the end of the range or of the file. Throws AppError
    // when the file cannot be read or is not UTF-8.
    QByteArrayView next();
    // The file offset where the text begins: after a byte-order mark, once read.
    qint64 textStart() const { return m_textStart; }

private:
    [[noreturn]] void refuse(const QString& reason) const;

    QFile m_file;
    qsizetype m_pieceSize;
    QByteArray m_buffer;
    qsizetype m_carriedFrom = 0; // where the start of a sequence the next piece completes lies
    qsizetype m_carried = 0;
    qint64 m_position = 0; // the file offset of the next read
    qint64 m_end = -1;     // none: until the file ends
    qint64 m_textStart = 0;
};
