/*
 * Decides whether an edited row holds anything and turns it into a medication, with one helper
 * giving both the same idea of an unset choice.
 */
#include "features/prescriptions/MedicationRow.h"

namespace {

std::optional<QString> trimmedChoice(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

} // namespace

bool MedicationRow::isBlank() const {
    return name.trimmed().isEmpty() && form.trimmed().isEmpty() && dosage.trimmed().isEmpty()
           && instructions.trimmed().isEmpty() && !trimmedChoice(frequency) && !trimmedChoice(duration);
}

// Does not check the name, so a row that lacks one is converted with an empty name.
Medication MedicationRow::toMedication() const {
    return Medication({
        .name = name.trimmed(),
        .form = form.trimmed(),
        .dosage = dosage.trimmed(),
        .frequency = trimmedChoice(frequency),
        .duration = trimmedChoice(duration),
        .instructions = instructions.trimmed(),
    });
}
