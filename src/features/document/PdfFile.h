#pragma once

#include <QByteArray>
#include <QString>

// Where a PDF is written (an exported document, a print to a file): a regular
// file, replaced whole, or a new path. Anything else is refused: a device or a pipe
// would be replaced by an ordinary file, or hold the writer for ever.
class PdfFile {
public:
    // Throws AppError naming the path when it is there but is not a regular file.
    static void checkTarget(const QString& path);

    // Writes `bytes` through a temporary file beside it, so that a failed write
    // leaves what was there. Throws AppError with the system's reason.
    static void write(const QString& path, const QByteArray& bytes);
};
