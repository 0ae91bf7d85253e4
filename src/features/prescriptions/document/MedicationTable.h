#pragma once

#include "data/Medication.h"
#include "features/document/PageFlow.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>

class DocumentFonts;
class DocumentTable;

// The numbered medication table of the printed prescription: one row per medication
// in a document table. Under each medicine's name, in smaller text, its generic name
// and its instructions.
class MedicationTable {
public:
    // `genericNames`: the generic of a medication's name, for the names that have one.
    MedicationTable(const QStringList& columnLabels, const QList<Medication>& medications,
                    const QHash<QString, QString>& genericNames, const DocumentFonts& fonts,
                    Qt::LayoutDirection direction, qreal width);

    // The table's blocks, the last kept with what follows the table.
    QList<PageFlow::Block> blocks() const;

private:
    std::shared_ptr<const DocumentTable> m_table;
};
