#pragma once

#include "data/Medication.h"
#include "features/prescriptions/document/DocumentText.h"
#include "features/prescriptions/document/PageFlow.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>

class PrescriptionFonts;

// The numbered medication table of the printed prescription: a header row and one
// row per medication, first column at the start side, every column as wide as its
// widest content and the whole table as wide as the page's content. Under each
// medicine's name, in smaller text, its generic name and its instructions. Made
// shared: its blocks paint from it after the layout is done.
class MedicationTable : public std::enable_shared_from_this<MedicationTable> {
public:
    // `genericNames`: the generic of a medication's name, for the names that have one.
    MedicationTable(const QStringList& columnLabels, const QList<Medication>& medications,
                    const QHash<QString, QString>& genericNames, const PrescriptionFonts& fonts,
                    Qt::LayoutDirection direction, qreal width);

    // The header, kept with the first row, then the rows, the last kept with what
    // follows the table; a row taller than a page is cut between lines and continues
    // under the header on the next.
    QList<PageFlow::Block> blocks() const;

private:
    using Cell = QList<DocumentText>; // paragraphs one under the other
    using Row = QList<Cell>;

    static QList<qreal> fittedWidths(Row& header, QList<Row>& rows, qreal width);
    // Left edges of the columns on the page, relative to the table.
    QList<qreal> columnLefts() const;
    qreal rowHeight(const Row& row) const;

    Row m_header;
    QList<Row> m_rows;
    Qt::LayoutDirection m_direction;
    qreal m_width;
    QList<qreal> m_widths;
};
