#include "features/document/PdfFile.h"

#include "core/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void refuse(const QString& path, const QString& reason) {
    throw AppError(QStringLiteral("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

void PdfFile::checkTarget(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir())
        refuse(path, QStringLiteral("it is a folder, not a file"));
    if (target.exists() && !target.isFile())
        refuse(path, QStringLiteral("it is not a regular file"));
}

void PdfFile::write(const QString& path, const QByteArray& bytes) {
    checkTarget(path);
    QSaveFile file(path);
    // Unbuffered: a buffered write loses the system's reason for a full disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        refuse(path, file.errorString());
    // A short write reports no error (a full disk takes what fits): writing the rest
    // is what fails with the reason.
    for (QByteArrayView rest(bytes); !rest.isEmpty();) {
        const qint64 written = file.write(rest.data(), rest.size());
        if (written <= 0)
            refuse(path, file.errorString());
        rest = rest.sliced(written);
    }
    if (!file.commit())
        refuse(path, file.errorString());
}
