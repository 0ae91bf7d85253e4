#pragma once

#include <QStringList>

// The choices of a medication's frequency and duration, in the interface language.
// The chosen text itself is what a prescription stores, in the language it was
// chosen in.
namespace MedicationPresets {

const QStringList& frequencies(bool arabic);
const QStringList& durations(bool arabic);

} // namespace MedicationPresets
