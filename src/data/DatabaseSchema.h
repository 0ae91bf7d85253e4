#pragma once

#include <SQLiteCpp/Database.h>

// Schema version 2 of the clinic database: three tables and eight indexes.
// Version 1 files gain the indexes of version 2 and keep every row. A file of a
// newer version is refused untouched, since this program cannot know what that
// version changed.
namespace DatabaseSchema {

constexpr int kVersion = 2;

// In one exclusive transaction: creates the schema in a new (version 0) file, or
// brings an older one up to date, and sets the version. On failure nothing of it
// remains and the file keeps its version.
// AppError, with the file unchanged, when its version is newer than kVersion.
void prepare(SQLite::Database& db);

} // namespace DatabaseSchema
