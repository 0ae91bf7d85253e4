/*
 * Writes the PDF bytes to a file in a temporary folder, loads it with QPdfDocument, and answers
 * questions about the text and its place from there. If the file cannot be written in full,
 * nothing is loaded and isValid() stays false.
 */
#include "PdfReadBack.h"

#include <QFile>
#include <QPdfSelection>

namespace {

bool isSpace(QChar character) { return character.isSpace(); }

} // namespace

PdfReadBack::PdfReadBack(const QByteArray& bytes) {
    const QString path = m_folder.filePath(QStringLiteral("read.pdf"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) {
        file.close();
        m_document.load(path);
    }
}

QString PdfReadBack::text(int page) {
    QString text = m_document.getAllText(page).text();
    text.removeIf(isSpace);
    return text;
}

std::optional<QRectF> PdfReadBack::where(int page, const QString& needle) {
    const QString all = m_document.getAllText(page).text();
    // Readers keep blanks in their own way: match the needle against the text without them.
    QList<int> indexOfKept;
    QString kept;
    for (int i = 0; i < all.size(); ++i) {
        if (!isSpace(all.at(i))) {
            kept.append(all.at(i));
            // Maps each kept character back to its place in the page text: "a b" gives "ab" with 0
            // and 2.
            indexOfKept.append(i);
        }
    }
    QString compact = needle;
    compact.removeIf(isSpace);
    const qsizetype at = kept.indexOf(compact);
    if (at < 0)
        return std::nullopt;
    const int first = indexOfKept.at(at);
    const int last = indexOfKept.at(at + compact.size() - 1);
    // The length spans the blanks inside the match: for 0 and 2 it is 3.
    return m_document.getSelectionAtIndex(page, first, last - first + 1).boundingRectangle();
}

QRectF PdfReadBack::textBounds(int page) {
    const QPdfSelection all = m_document.getAllText(page);
    return all.boundingRectangle();
}
