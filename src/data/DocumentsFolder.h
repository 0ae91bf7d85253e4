#pragma once

#include <QString>

#include <optional>

// Where the clinic's files live: the user's Documents folder (overridden by
// TESSALORAN_DOCUMENTS_DIR), or a fixed folder chosen by a test or a tool. A new
// account, a container or a remote login may have no Documents folder yet: it is
// created, with any missing parents, when the clinic first needs a folder in it.
class DocumentsFolder {
public:
    static DocumentsFolder system();
    static DocumentsFolder at(const QString& path);

    // The folder's path, looked up at each call, whether or not it exists yet;
    // AppError when the platform reports no Documents location at all.
    QString path() const;

    // `relative` under the Documents folder, created with any missing parents.
    // AppError naming the folder and the system's reason when it cannot be (a file
    // in its place, no permission).
    QString makeFolder(const QString& relative) const;

private:
    DocumentsFolder() = default;

    std::optional<QString> m_fixedPath;
};
