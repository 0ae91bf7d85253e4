#pragma once

#include <QStringList>

// The suggested texts of a medication's frequency, duration and instructions, in the
// interface language. The chosen text itself is what a prescription stores, in the
// language it was chosen in.
namespace MedicationPresets {

const QStringList& frequencies(bool arabic);
const QStringList& durations(bool arabic);
const QStringList& instructions(bool arabic);

// The suggestions that contain `text`, folded as the patient search folds (case,
// Arabic letter forms); every one for an empty text or one that is a suggestion.
QStringList matching(const QStringList& suggestions, const QString& text);

} // namespace MedicationPresets
