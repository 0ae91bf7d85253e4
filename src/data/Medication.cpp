/*
 * Turns a prescription line into a Row and back through one set of key names, so each value is
 * read under the key it was written with.
 */
#include "data/Medication.h"

#include "data/RowReader.h"

namespace {

const QString kName = QStringLiteral("name");
const QString kForm = QStringLiteral("form");
const QString kDosage = QStringLiteral("dosage");
const QString kFrequency = QStringLiteral("frequency");
const QString kDuration = QStringLiteral("duration");
const QString kInstructions = QStringLiteral("instructions");

} // namespace

Medication Medication::fromRow(const Row& row) {
    const RowReader reader(row, "Medication");
    return Medication({
        .name = reader.optionalText(kName).value_or(QString()),
        .form = reader.optionalText(kForm),
        .dosage = reader.optionalText(kDosage),
        .frequency = reader.optionalText(kFrequency),
        .duration = reader.optionalText(kDuration),
        .instructions = reader.optionalText(kInstructions),
    });
}

Row Medication::toRow() const {
    // Keys and values pair by position, so a new field needs the same place in both lists. The
    // name goes out as text even when empty; the other five may be unset.
    static const QStringList keys = {kName, kForm, kDosage, kFrequency, kDuration, kInstructions};
    return Row(keys, {m.name, Row::textOrNone(m.form), Row::textOrNone(m.dosage), Row::textOrNone(m.frequency), Row::textOrNone(m.duration),
                      Row::textOrNone(m.instructions)});
}
