#pragma once

#include <QString>

// The line that tells where the restore point of a replacement was written, shown
// under the success of a restore or of deleting all records.
namespace RestorePointText {

// Long enough to read the path.
constexpr int durationMs = 8000;

// "Restore point: <path>", the path isolated so a right-to-left line keeps its order.
QString where(const QString& path);

} // namespace RestorePointText
