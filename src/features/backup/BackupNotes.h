#pragma once

#include "data/BackupService.h"

#include <QString>

// The amber note that follows a backup that was written but left something
// undone; the same after a manual and an automatic backup.
namespace BackupNotes {

// One line per thing left undone, in the interface language; empty when nothing was.
QString warningText(const BackupService::CreatedBackup& created);

} // namespace BackupNotes
