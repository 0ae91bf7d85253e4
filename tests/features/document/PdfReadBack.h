#pragma once

#include <QByteArray>
#include <QPdfDocument>
#include <QRectF>
#include <QSizeF>
#include <QTemporaryDir>

#include <optional>

// A PDF read back as a reader sees it: pages, their size and the text on them with
// where it stands.
class PdfReadBack {
public:
    explicit PdfReadBack(const QByteArray& bytes);

    bool isValid() const { return m_document.status() == QPdfDocument::Status::Ready; }
    int pageCount() const { return m_document.pageCount(); }
    QSizeF pageSize(int page) const { return m_document.pagePointSize(page); }
    // The page's text with blanks and line breaks dropped, so that tests look for
    // words and not for how the reader spaced them.
    QString text(int page);
    int count(int page, const QString& needle) { return int(text(page).count(needle)); }
    // The box of the first place where `needle` stands on the page.
    std::optional<QRectF> where(int page, const QString& needle);
    // The box around all the text of the page.
    QRectF textBounds(int page);

private:
    QTemporaryDir m_folder;
    QPdfDocument m_document;
};
