/*
 * Turns medications into the rows of a DocumentTable and hands out that table's blocks for the
 * page flow. The constructor builds the table once, and blocks() can then be called repeatedly.
 * Every row has six cells, and the column labels must come in the same order: number, name, form,
 * dosage, frequency, duration.
 */
#include "features/prescriptions/document/MedicationTable.h"

#include "features/document/DocumentFonts.h"
#include "features/document/DocumentTable.h"
#include "features/prescriptions/document/PrescriptionStyle.h"

namespace {

constexpr int kSmallTextSize = 8;

} // namespace

MedicationTable::MedicationTable(const QStringList& columnLabels, const QList<Medication>& medications,
                                 const QHash<QString, QString>& genericNames, const DocumentFonts& fonts,
                                 Qt::LayoutDirection direction, qreal width) {
    const QFont font = fonts.regular(DocumentTable::textSize);
    const QFont small = fonts.regular(kSmallTextSize);
    const auto text = [&](const QString& value, const QFont& face, const QColor& colour) {
        return DocumentText(DocumentText::isolated(value), face, colour, direction, Qt::AlignHCenter);
    };
    QList<DocumentTable::Row> rows;
    for (qsizetype i = 0; i < medications.size(); ++i) {
        const Medication& medication = medications.at(i);
        // The generic lets the pharmacy give another brand of the same medicine.
        DocumentTable::Cell name{text(medication.name(), font, Qt::black)};
        // The lookup uses the name exactly as the medication holds it; a name without an entry
        // gives an empty string and so no extra line.
        if (const QString generic = genericNames.value(medication.name()); !generic.isEmpty())
            name.append(text(generic, small, DocumentStyle::secondaryText));
        if (const QString instructions = medication.instructions().value_or(QString()); !instructions.isEmpty())
            name.append(text(instructions, small, Qt::black));
        DocumentTable::Row row{{text(QString::number(i + 1), font, Qt::black)}, name};
        // A missing value still adds an empty cell, since leaving it out would shift the later
        // values under the wrong heading.
        for (const auto& value : {medication.form(), medication.dosage(), medication.frequency(), medication.duration()})
            row.append({text(value.value_or(QString()), font, Qt::black)});
        rows.append(row);
    }
    m_table = std::make_shared<const DocumentTable>(columnLabels, std::move(rows), fonts, direction, width);
}

QList<PageFlow::Block> MedicationTable::blocks() const {
    // The flag is set on a copy of the list, which must hold at least one block for last().
    QList<PageFlow::Block> blocks = m_table->blocks();
    // The signature vouches for the medicines: the table's end goes with it.
    blocks.last().keepWithNext = true;
    return blocks;
}
