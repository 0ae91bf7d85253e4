#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>

// What the commands that write a printed document share: the settings opened, the
// file checked before the work of building the document, the PDF written whole.
namespace PdfExport {

// A document as a command writes it.
struct Paper {
    QByteArray pdf;
    QString incomplete = {}; // why some of it is missing; empty when it is whole
};

// Writes the PDF `make` builds as `file` and returns 0. A failure of `make` or of the
// file prints the reason on stderr and returns 1; so does an incomplete paper, after
// it is written: a script must not take it as whole.
int run(const QString& file, const std::function<QCoro::Task<Paper>()>& make);

} // namespace PdfExport
