#pragma once

#include <QString>

#include <optional>

// Where the clinic's files live: the user's Documents folder (overridden by
// TESSALORAN_DOCUMENTS_DIR), or a fixed folder chosen by a test or a tool.
class DocumentsFolder {
public:
    static DocumentsFolder system();
    static DocumentsFolder at(const QString& path);

    // The folder's path, looked up at each call; AppError when there is no such folder.
    QString path() const;

private:
    DocumentsFolder() = default;

    std::optional<QString> m_fixedPath;
};
