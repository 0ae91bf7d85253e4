#pragma once

#include <QFont>

// The Cairo regular and bold faces of the printed documents, taken from the fonts
// embedded in the application. Never a substitute: a face without Arabic letters
// would print an Arabic document as empty boxes.
class DocumentFonts {
public:
    // Throws AppError naming the face when it cannot be resolved.
    static DocumentFonts resolve();

    // The face at `pixelSize` units of the page's point space.
    QFont regular(int pixelSize) const { return sized(m_regular, pixelSize); }
    QFont bold(int pixelSize) const { return sized(m_bold, pixelSize); }

private:
    DocumentFonts(QFont regular, QFont bold) : m_regular(std::move(regular)), m_bold(std::move(bold)) {}
    static QFont sized(QFont font, int pixelSize);

    QFont m_regular;
    QFont m_bold;
};
