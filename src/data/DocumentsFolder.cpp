/*
 * Resolves the Documents folder and creates folders below it. makeFolder() builds on path(), so a
 * failed lookup reaches its callers as the same AppError.
 */
#include "data/DocumentsFolder.h"

#include "core/AppError.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

DocumentsFolder DocumentsFolder::system() { return {}; }

DocumentsFolder DocumentsFolder::at(const QString& path) {
    DocumentsFolder folder;
    folder.m_fixedPath = path;
    return folder;
}

QString DocumentsFolder::path() const {
    // A fixed path wins over the environment variable. An empty fixed path goes on to the
    // platform's location, since value_or() then ignores the variable.
    QString path = m_fixedPath.value_or(qEnvironmentVariable("TESSALORAN_DOCUMENTS_DIR"));
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        throw AppError(QStringLiteral("The Documents folder could not be found"));
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

QString DocumentsFolder::makeFolder(const QString& relative) const {
    const QString folder = QDir::cleanPath(path() + u'/' + relative);
    // std::filesystem rather than QDir::mkpath: it tells why a folder could not be made.
    const std::filesystem::path native(folder.toStdU16String());
    std::error_code error;
    std::filesystem::create_directories(native, error);
    // Success counts only once the path is seen to be a directory; if that check itself fails,
    // not_a_directory replaces its error.
    if (!error && !std::filesystem::is_directory(native, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) {
        throw AppError(QStringLiteral("The folder %1 could not be created: %2")
                           .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(error.message())));
    }
    return folder;
}
