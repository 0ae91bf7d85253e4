#pragma once

#include <SQLiteCpp/Database.h>

// Schema version 4 of the clinic database: three tables, eight indexes, the patient
// search index and the table of record counts, with the triggers that keep them. Older files gain what they lack, keep
// every row and have the search index filled from their patients. A file of a newer
// version is refused untouched, since this program cannot know what that version
// changed. The connection must have PatientRepository's functions, which the search
// index's triggers call.
namespace DatabaseSchema {

constexpr int kVersion = 4;

// In one exclusive transaction: creates the schema in a new (version 0) file, or
// brings an older one up to date, and sets the version. On failure nothing of it
// remains and the file keeps its version.
// AppError, with the file unchanged, when its version is newer than kVersion.
void prepare(SQLite::Database& db);

// Deletes every appointment, prescription and patient, empties the search index and
// sets the counts to zero, within the caller's transaction.
void deleteAllRecords(SQLite::Database& db);

// Merges the search index into one segment: after its triggers filled it row by row
// (a restore), a search reads one list of places instead of thousands.
void optimizeSearchIndex(SQLite::Database& db);

} // namespace DatabaseSchema
