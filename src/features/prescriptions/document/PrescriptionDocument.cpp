/*
 * Composes a prescription as a list of page-flow blocks in print order: header, patient box,
 * diagnosis, medications, notes and signature. The helpers shape texts with the inherited fonts
 * and direction, set them in columns or lines, and return blocks that carry their own paint
 * functions. The constructor joins the blocks, sets which of them stay together, and passes them
 * to layOut with the header for later pages and the credit. The list has to be complete and in
 * order by then, because a kept block is tied to whatever follows it.
 */
#include "features/prescriptions/document/PrescriptionDocument.h"

#include "features/document/ColumnRow.h"
#include "features/document/DocumentColumn.h"
#include "features/document/DocumentText.h"
#include "features/prescriptions/document/MedicationTable.h"
#include "features/prescriptions/document/PrescriptionStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <optional>

using namespace DocumentStyle;
using namespace PrescriptionStyle;

namespace {

constexpr qreal kLogoSpace = 16;
constexpr qreal kColumnGap = 16;
// Vertical spaces are kept tight: a prescription of eight medicines, a diagnosis and
// a note, with logo and signature, fits its page.
constexpr qreal kSectionGap = 12;
constexpr qreal kTitleGap = 2;
constexpr qreal kContentToFooter = 12;
constexpr qreal kFooterRule = 1;
constexpr qreal kFooterRuleGap = 6;
constexpr qreal kSignatureGap = 4;
// What the shaped text may take beyond the font's measure of it.
constexpr qreal kElisionSlack = 8;

bool hasText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// Year, month and day in figures in both languages: 5 March 2024 gives 2024-03-05. The footer and
// the continuation header share it, so they show the same date.
QString creationDate(const PrescriptionDocument::Input& input) {
    return input.prescription.createdAt().date().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

PrescriptionDocument::PrescriptionDocument(const Input& input) : PagedDocument(input.fonts, input.direction) {
    QList<PageFlow::Block> blocks = headerBlocks(input);
    blocks.append(patientBlock(input));
    blocks.append(sectionBlocks(input.labels.diagnosis, input.prescription.diagnosis().value_or(QString())));

    const DocumentText medicationsTitle(input.labels.medications, m_fonts.bold(14), accent, m_direction, m_start);
    // The text is captured by value because painting happens after the constructor's locals are
    // gone. The final true keeps the title on the page of the table's first block.
    blocks.append({medicationsTitle.height(), kSectionGap,
                   [medicationsTitle](QPainter& painter, const QPointF& at) { medicationsTitle.draw(painter, at); }, true});
    const Prescription::Medications medications = input.prescription.readMedications();
    const MedicationTable table(input.labels.tableColumns, medications.readable, input.genericNames, m_fonts,
                                m_direction, contentWidth);
    QList<PageFlow::Block> tableBlocks = table.blocks();
    // The table belongs to the title right above it, so the gap is half that between sections.
    tableBlocks.first().spaceBefore = 6;
    blocks.append(tableBlocks);
    // A damaged line is not silently left out: the paper says how many are missing.
    if (!medications.complete()) {
        DocumentText note(input.labels.unreadableMedications(medications), m_fonts.bold(10), Qt::black, m_direction, m_start);
        note.breakLines(contentWidth);
        // Kept with what follows, so that the note carries on the chain from the table's last
        // block to the signature.
        blocks.append({note.height(), 6, [note](QPainter& painter, const QPointF& at) { note.draw(painter, at); }, true});
    }
    // The notes stand between the table's end and the signature, which keep together.
    QList<PageFlow::Block> notes = sectionBlocks(input.labels.notes, input.prescription.notes().value_or(QString()));
    // Marks the body lines too, not just the heading, so that the chain reaches the footer.
    // Without notes the loop does nothing and the block before is tied straight to the footer.
    for (PageFlow::Block& block : notes)
        block.keepWithNext = true;
    blocks.append(notes);
    blocks.append(signatureFooter(input));

    layOut(blocks, continuationHeader(input), input.credit);
}

QList<PageFlow::Block> PrescriptionDocument::headerBlocks(const Input& input) const {
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    DocumentColumn doctor;
    doctor.addText(DocumentText(input.doctorName, m_fonts.bold(14), Qt::black, m_direction, m_start));
    if (!input.doctorSpecialty.isEmpty())
        doctor.addText(DocumentText(input.doctorSpecialty, m_fonts.regular(10), secondaryText, m_direction, m_start));
    if (!input.clinicPhone.isEmpty())
        doctor.addText(phoneLine(input.labels.headerPhone, input.clinicPhone));
    DocumentColumn clinic;
    clinic.addText(DocumentText(input.clinicName, m_fonts.bold(22), accent, m_direction, m_end));
    if (!input.clinicAddress.isEmpty())
        clinic.addText(DocumentText(input.clinicAddress, m_fonts.regular(10), secondaryText, m_direction, m_end));

    const QImage logo = DocumentColumn::forBox(input.logo, logoBox);
    // What the two columns may share: the full width less 16 without a logo, or less the logo box
    // and 32 with one.
    const qreal room = contentWidth - (logo.isNull() ? kColumnGap : logoBox.width() + 2 * kLogoSpace);
    const DocumentColumn::Placement row = DocumentColumn::placePair(doctor, clinic, contentWidth, room, rightToLeft);
    QList<ColumnRow::Column> columns{doctor.lines(row.firstLeft, rightToLeft), clinic.lines(row.secondLeft, rightToLeft)};
    // With a gap from 200 to 330 and a box 90 wide, the box starts at 220 and leaves 20 on either
    // side.
    if (!logo.isNull()) {
        // The logo sits in the middle of the space the two columns leave between them.
        ColumnRow::Column middle{.left = (row.gapLeft + row.gapRight - logoBox.width()) / 2};
        // The line takes the height of the whole box, whatever the picture's proportions; the
        // picture is fitted inside it when painted.
        middle.addLine(logoBox.height(), [logo](QPainter& painter, const QPointF& at) {
            painter.drawImage(DocumentColumn::fitted(logo, QRectF(at, logoBox)), logo);
        });
        columns.append(middle);
    }
    return {ColumnRow::block(columns, {.width = contentWidth}),
            {2, 6, [](QPainter& painter, const QPointF& at) { painter.fillRect(QRectF(at, QSizeF(contentWidth, 2)), accent); }}};
}

DocumentText PrescriptionDocument::labelled(const QString& label, const QString& value, Qt::Alignment alignment) const {
    // One paragraph of two runs, so label and value share a line while keeping their own face and
    // colour. continuationHeader measures with these same two fonts; a change here must be made
    // there as well.
    return DocumentText({{label + QStringLiteral(": "), m_fonts.bold(10), patientLabel},
                         {DocumentText::isolated(value), m_fonts.regular(10), Qt::black}},
                        m_direction, alignment);
}

// The name is there in every case, the other pairs only when the patient has them, so the second
// column can be empty.
PageFlow::Block PrescriptionDocument::patientBlock(const Input& input) const {
    constexpr qreal kInset = 12;
    constexpr qreal kInsetY = 8;
    constexpr qreal kRadius = 8;
    constexpr qreal kBelowPair = 1;
    const Patient& patient = input.patient;
    const auto pair = [this](const QString& label, const QString& value) { return labelled(label, value, m_start); };
    DocumentColumn identity;
    identity.addText(pair(input.labels.patientName, patient.name()), 0, kBelowPair);
    if (hasText(patient.phone()))
        identity.addText(pair(input.labels.patientPhone, *patient.phone()), 0, kBelowPair);
    DocumentColumn details;
    // The age the prescription was written with, also when it is printed years later.
    if (const auto age = patient.age(input.prescription.createdAt().date()))
        details.addText(pair(input.labels.patientAge, input.labels.age(*age)), 0, kBelowPair);
    if (patient.gender())
        details.addText(pair(input.labels.patientGender, input.labels.gender(*patient.gender())), 0, kBelowPair);
    if (patient.bloodType())
        details.addText(pair(input.labels.patientBloodType, *patient.bloodType()), 0, kBelowPair);

    const qreal inner = contentWidth - 2 * kInset;
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    // The pair is placed within the padded width, and without details the identity column may use
    // all of it, with no gap set aside.
    const DocumentColumn::Placement row =
        DocumentColumn::placePair(identity, details, inner, details.isEmpty() ? inner : inner - kColumnGap, rightToLeft);
    const ColumnRow::Style style{.width = contentWidth, .paddingTop = kInsetY, .paddingBottom = kInsetY, .centred = true,
                                 .frame = [](QPainter& painter, const QRectF& box) {
                                     QPainterPath outline;
                                     outline.addRoundedRect(box, kRadius, kRadius);
                                     painter.fillPath(outline, patientBox);
                                 }};
    // The placement counts from the padded area, so the inset is added to get positions in the
    // box: 0 becomes 12.
    return ColumnRow::block({identity.lines(kInset + row.firstLeft, rightToLeft), details.lines(kInset + row.secondLeft, rightToLeft)},
                            style, kSectionGap);
}

QList<PageFlow::Block> PrescriptionDocument::sectionBlocks(const QString& title, const QString& text) const {
    if (text.isEmpty())
        return {};
    const DocumentText heading(title, m_fonts.bold(14), accent, m_direction, m_start);
    // Only the title is tied to its next line here: the rest of the text may run on to another
    // page, but the title does not stand alone at a page's end.
    QList<PageFlow::Block> blocks{{heading.height(), kSectionGap,
                                   [heading](QPainter& painter, const QPointF& at) { heading.draw(painter, at); }, true}};
    // Line by line, so that long text continues on the next page.
    DocumentText body(text, m_fonts.regular(11), Qt::black, m_direction, m_start);
    // Lines must be broken to the page width before they are counted; until now the text is broken
    // just at typed line breaks.
    body.breakLines(contentWidth);
    for (int line = 0; line < body.lineCount(); ++line) {
        blocks.append({body.lineHeight(line), line == 0 ? kTitleGap : 0.0,
                       [body, line](QPainter& painter, const QPointF& at) { body.drawLine(painter, line, at); }});
    }
    return blocks;
}

PageFlow::Block PrescriptionDocument::signatureFooter(const Input& input) const {
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    DocumentColumn signature;
    signature.addText(DocumentText(input.doctorName, m_fonts.bold(12), Qt::black, m_direction, m_start));
    if (!input.doctorSpecialty.isEmpty())
        signature.addText(DocumentText(input.doctorSpecialty, m_fonts.regular(10), secondaryText, m_direction, m_start));
    if (!input.signature.isNull())
        signature.addImage(input.signature, signatureBox, kSignatureGap);
    else
        signature.addText(DocumentText(input.labels.signatureLine, m_fonts.regular(10), signatureLine, m_direction, m_start), kSignatureGap);
    DocumentColumn date;
    date.addText(DocumentText(input.labels.date + QStringLiteral(": ") + DocumentText::isolated(creationDate(input)),
                              m_fonts.regular(10), secondaryText, m_direction, m_end));
    const DocumentColumn::Placement row = DocumentColumn::placePair(signature, date, contentWidth, contentWidth - kColumnGap, rightToLeft);
    // The padding of 7 leaves room for the rule, 1 thick at the top edge, and 6 of free space
    // under it.
    const ColumnRow::Style style{.width = contentWidth, .paddingTop = kFooterRule + kFooterRuleGap, .centred = true,
                                 .frame = [](QPainter& painter, const QRectF& box) {
                                     painter.fillRect(QRectF(box.topLeft(), QSizeF(box.width(), kFooterRule)), footerLine);
                                 }};
    PageFlow::Block footer = ColumnRow::block(
        {signature.lines(row.firstLeft, rightToLeft), date.lines(row.secondLeft, rightToLeft)}, style, kContentToFooter);
    // place() then sets the footer against the bottom edge. The space before it still counts when
    // the fit is tested, so at least 12 stay free below other content.
    footer.atPageBottom = true;
    return footer;
}

PageFlow::Block PrescriptionDocument::continuationHeader(const Input& input) const {
    DocumentColumn date;
    date.addText(labelled(input.labels.date, creationDate(input), m_end));
    // One line: a name too long for what the date leaves is shortened.
    const QString label = input.labels.patientName + QStringLiteral(": ");
    // With a content width of 500, a date of 90 and a label of 45, the name gets 500 - 16 - 90 -
    // 45 - 8 = 341.
    const qreal room = contentWidth - kColumnGap - date.naturalWidth()
        - QFontMetricsF(m_fonts.bold(10)).horizontalAdvance(label) - kElisionSlack;
    QString name = input.patient.name();
    // A line break in the name would become a second line in DocumentText.
    name.replace(u'\n', u' ');
    DocumentColumn patient;
    patient.addText(labelled(input.labels.patientName,
                             QFontMetricsF(m_fonts.regular(10)).elidedText(name, Qt::ElideRight, room), m_start));
    return continuationRow(patient, date);
}
