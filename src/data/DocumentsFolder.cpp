#include "data/DocumentsFolder.h"

#include "app/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

DocumentsFolder DocumentsFolder::system() { return {}; }

DocumentsFolder DocumentsFolder::at(const QString& path) {
    DocumentsFolder folder;
    folder.m_fixedPath = path;
    return folder;
}

QString DocumentsFolder::path() const {
    QString path = m_fixedPath.value_or(qEnvironmentVariable("TESSALORAN_DOCUMENTS_DIR"));
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        throw AppError(QStringLiteral("The Documents folder could not be found"));
    path = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (!QFileInfo(path).isDir())
        throw AppError(QStringLiteral("The Documents folder %1 does not exist").arg(QDir::toNativeSeparators(path)));
    return path;
}
