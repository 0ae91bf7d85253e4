#include "data/TextFileReader.h"

#include "core/AppError.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

// The length of `text` up to the last whole UTF-8 sequence: the rest may go on in
// the next piece.
qsizetype wholeSequences(QByteArrayView text) {
    for (qsizetype i = text.size() - 1; i >= 0 && i >= text.size() - 4; --i) {
        const auto c = uchar(text[i]);
        if ((c & 0xC0) == 0x80)
            continue;
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return i + length <= text.size() ? text.size() : i;
    }
    return text.size();
}

} // namespace

TextFileReader::TextFileReader(const QString& path, qsizetype pieceSize)
    : m_file(path), m_pieceSize(pieceSize), m_buffer(pieceSize + 3, Qt::Uninitialized) {
    const QFileInfo info(path);
    if (info.isDir())
        refuse(QStringLiteral("it is a folder, not a file"));
    if (info.exists() && !info.isFile())
        refuse(QStringLiteral("it is not a regular file"));
    // Unbuffered: the pieces are the buffer.
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        refuse(m_file.errorString());
}

void TextFileReader::setRange(qint64 begin, qint64 end) {
    if (!m_file.seek(begin))
        refuse(m_file.errorString());
    m_position = begin;
    m_end = end;
    m_carried = 0;
}

QByteArrayView TextFileReader::next() {
    while (true) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_carriedFrom, size_t(m_carried));
        const qint64 wanted = m_end < 0 ? m_pieceSize : qMin(qint64(m_pieceSize), m_end - m_position);
        const qint64 got = wanted > 0 ? m_file.read(m_buffer.data() + m_carried, wanted) : 0;
        if (got < 0)
            refuse(m_file.errorString());
        m_position += got;
        const qsizetype filled = m_carried + got;
        QByteArrayView piece(m_buffer.constData(), filled);
        if (got > 0)
            piece.truncate(wholeSequences(piece));
        // At the end, bytes still carried are a sequence cut short.
        if (!piece.isValidUtf8())
            throw AppError(QStringLiteral("The file is not valid UTF-8 text"));
        m_carriedFrom = piece.size();
        m_carried = filled - piece.size();
        // The mark is one whole sequence, so it is never split between pieces.
        if (m_position == filled && piece.startsWith(kByteOrderMark)) {
            piece = piece.sliced(kByteOrderMark.size());
            m_textStart = kByteOrderMark.size();
        }
        if (!piece.isEmpty() || got == 0)
            return piece;
    }
}

void TextFileReader::refuse(const QString& reason) const {
    throw AppError(QStringLiteral("Could not read %1: %2").arg(QDir::toNativeSeparators(m_file.fileName()), reason));
}
