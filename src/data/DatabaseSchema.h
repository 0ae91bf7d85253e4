#pragma once

#include <SQLiteCpp/Database.h>

// Schema version 1 of the clinic database: three tables and four indexes. There
// is no migration; an older file of another version is only marked as version 1,
// and a file of a newer version is refused untouched, since this program cannot
// know what that version changed.
namespace DatabaseSchema {

constexpr int kVersion = 1;

// In one exclusive transaction: creates the schema in a new (version 0) file and
// sets the version. On failure nothing of it remains and the file stays at 0.
// AppError, with the file unchanged, when its version is newer than kVersion.
void prepare(SQLite::Database& db);

} // namespace DatabaseSchema
