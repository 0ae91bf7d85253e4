#pragma once

#include <SQLiteCpp/Database.h>

// Schema version 3 of the clinic database: three tables, eight indexes and the patient
// search index with the triggers that keep it. Older files gain what they lack, keep
// every row and have the search index filled from their patients. A file of a newer
// version is refused untouched, since this program cannot know what that version
// changed. The connection must have PatientRepository's functions, which the search
// index's triggers call.
namespace DatabaseSchema {

constexpr int kVersion = 3;

// In one exclusive transaction: creates the schema in a new (version 0) file, or
// brings an older one up to date, and sets the version. On failure nothing of it
// remains and the file keeps its version.
// AppError, with the file unchanged, when its version is newer than kVersion.
void prepare(SQLite::Database& db);

// Deletes every appointment, prescription and patient, and empties the search index,
// within the caller's transaction.
void deleteAllRecords(SQLite::Database& db);

} // namespace DatabaseSchema
