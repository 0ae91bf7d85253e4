#pragma once

#include "features/prescriptions/Medicine.h"

#include <QFuture>
#include <QList>
#include <QString>

// The medicine catalog shipped with the program (assets/medicines.json, built into
// the resources) and the search of the medicine name field.
namespace MedicineCatalog {

// The catalog built into the program.
QString shippedPath();

// Every entry of the JSON array at `path`, in file order. The whole read fails
// (AppError) on a file that cannot be read, text that is not JSON, a top level that
// is not an array, an element that is not an object, a name, generic name or
// category that is present but not a string, or forms or aliases present but not an
// array. Null or absent keys read as empty; the elements of forms and aliases become
// their plain text (500 becomes "500"). The aliases of an entry without a brand name
// are other names of its generic: every medicine made of it is found by them.
QList<Medicine> read(const QString& path);

// `read` of `path` off the interface thread. The shipped catalog is read once for the
// whole process and shared by every form.
QFuture<QList<Medicine>> readInBackground(const QString& path);

// The entries whose name, aliases or generic contain `text`, folded on both sides as
// the patient search folds (case, Arabic letter forms), without limit: first the
// entry named exactly so, then names that start with it, then generics (or one of
// their parts) that start with it, then the rest; catalog order within each. The
// text is not trimmed; an empty text matches nothing.
QList<Medicine> searchMedicines(const QList<Medicine>& catalog, const QString& text);

} // namespace MedicineCatalog
