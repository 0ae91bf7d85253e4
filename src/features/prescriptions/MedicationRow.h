#pragma once

#include "data/Medication.h"

#include <QString>
#include <QStringList>

#include <optional>

// The editable values of one medication line of the prescription form, with the
// forms of the catalog medicine last chosen for it, which stay with the row.
struct MedicationRow {
    QString name;
    QString form;
    QString dosage;
    QString instructions;
    std::optional<QString> frequency;
    std::optional<QString> duration;
    QStringList availableForms;
    // Set by a save that found a dosage, form, frequency or duration without a name.
    bool nameMissing = false;
    // Why this medicine may harm the patient or repeats another row; empty when nothing does.
    QString warning;

    // Nothing typed or chosen at all: such a row is left out when saving.
    bool isBlank() const;
    // A row with something in it but no name cannot be saved.
    bool lacksName() const { return !isBlank() && name.trimmed().isEmpty(); }
    // The texts trimmed; empty form, dosage and instructions stay empty texts, not
    // none; an empty frequency or duration is none.
    Medication toMedication() const;

    bool operator==(const MedicationRow&) const = default;
};
