#pragma once

#include <QString>

// "--export-prescription ID FILE.pdf": the printed prescription written to a file,
// for users without a printer and for testing the real program from outside.
namespace PrescriptionExportCommand {

// Writes the prescription with `id` as FILE.pdf and returns 0. An unknown id, a
// deleted patient, an unusable font or image, a file that cannot be written or
// that is not a regular file (a device, a pipe) prints the reason on stderr and
// returns 1.
int run(const QString& id, const QString& file);

} // namespace PrescriptionExportCommand
