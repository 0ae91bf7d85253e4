#include "features/prescriptions/MedicationRow.h"

bool MedicationRow::isBlank() const {
    return name.trimmed().isEmpty() && form.trimmed().isEmpty() && dosage.trimmed().isEmpty() && !frequency
           && !duration;
}

Medication MedicationRow::toMedication() const {
    return Medication({
        .name = name.trimmed(),
        .form = form.trimmed(),
        .dosage = dosage.trimmed(),
        .frequency = frequency,
        .duration = duration,
        .instructions = instructions.trimmed(),
    });
}
