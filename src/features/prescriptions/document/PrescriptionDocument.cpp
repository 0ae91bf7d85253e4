#include "features/prescriptions/document/PrescriptionDocument.h"

#include "core/AppError.h"
#include "features/prescriptions/document/ColumnRow.h"
#include "features/prescriptions/document/DocumentText.h"
#include "features/prescriptions/document/MedicationTable.h"
#include "features/prescriptions/document/PrescriptionStyle.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <optional>

using namespace PrescriptionStyle;

namespace {

constexpr qreal kLogoSpace = 16;
constexpr qreal kColumnGap = 16;
// Vertical spaces are kept tight: a prescription of eight medicines, a diagnosis and
// a note, with logo and signature, fits its page.
constexpr qreal kSectionGap = 12;
constexpr qreal kTitleGap = 2;
constexpr qreal kCreditGap = 8;
constexpr qreal kContentToFooter = 12;
constexpr qreal kFooterRule = 1;
constexpr qreal kFooterRuleGap = 6;
constexpr qreal kSignatureGap = 4;
// What the shaped text may take beyond the font's measure of it.
constexpr qreal kElisionSlack = 8;

QImage forBox(const QImage& image, const QSizeF& box) {
    if (image.isNull())
        return image;
    const QSize most = imagePixels(box);
    if (image.width() <= most.width() && image.height() <= most.height())
        return image;
    return image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// `image` as large as fits in `box`, keeping its proportions, centred.
QRectF fitted(const QImage& image, const QRectF& box) {
    QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// Widths of two columns whose natural widths `first` and `second` share `room`: the
// narrower keeps its width when it can, the other wraps in the rest.
std::pair<qreal, qreal> sharedWidths(qreal first, qreal second, qreal room) {
    if (first + second <= room)
        return {first, second};
    if (first <= room / 2)
        return {first, room - first};
    if (second <= room / 2)
        return {room - second, second};
    return {room / 2, room / 2};
}

// Texts and images stacked in a column, broken into lines at the column's width.
class Column {
public:
    void addText(const DocumentText& text, qreal spaceBefore = 0, qreal spaceAfter = 0) {
        m_items.append({text, {}, {}, spaceBefore, spaceAfter});
    }
    void addImage(const QImage& image, const QSizeF& box, qreal spaceBefore) {
        m_items.append({std::nullopt, forBox(image, box), box, spaceBefore, 0});
    }
    bool isEmpty() const { return m_items.isEmpty(); }

    qreal naturalWidth() const {
        qreal widest = 0;
        for (const Item& item : m_items)
            widest = qMax(widest, item.text ? item.text->naturalWidth() : item.box.width());
        return widest;
    }
    void breakLines(qreal width) {
        m_width = width;
        for (Item& item : m_items) {
            if (item.text)
                item.text->breakLines(width);
        }
    }
    // The lines of the column starting `left` from the left of its row. Images sit
    // at the start side: the right one when `rightToLeft`.
    ColumnRow::Column lines(qreal left, bool rightToLeft) const {
        ColumnRow::Column column{.left = left};
        for (const Item& item : m_items) {
            if (item.text) {
                column.addText(*item.text, item.spaceBefore);
            } else {
                const QRectF box(QPointF(rightToLeft ? m_width - item.box.width() : 0, 0), item.box);
                column.addLine(box.height(),
                               [image = item.image, box](QPainter& painter, const QPointF& at) {
                                   painter.drawImage(fitted(image, box.translated(at)), image);
                               },
                               item.spaceBefore);
            }
            column.addSpace(item.spaceAfter);
        }
        return column;
    }

private:
    struct Item {
        std::optional<DocumentText> text;
        QImage image;
        QSizeF box;
        qreal spaceBefore;
        qreal spaceAfter;
    };
    QList<Item> m_items;
    qreal m_width = 0;
};

// Two columns pushed to the ends of `width`, the first at the start side, sharing
// `room` between them; both are broken into lines at their widths.
struct RowPlacement {
    qreal firstLeft;
    qreal secondLeft;
    qreal gapLeft; // the free space between the columns
    qreal gapRight;
};

RowPlacement placeColumns(Column& first, Column& second, qreal width, qreal room, bool rightToLeft) {
    const auto [firstWidth, secondWidth] = sharedWidths(first.naturalWidth(), second.naturalWidth(), room);
    first.breakLines(firstWidth);
    second.breakLines(secondWidth);
    if (rightToLeft)
        return {width - firstWidth, 0, secondWidth, width - firstWidth};
    return {0, width - secondWidth, firstWidth, width - secondWidth};
}

bool hasText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

QString creationDate(const PrescriptionDocument::Input& input) {
    return input.prescription.createdAt().date().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

PrescriptionDocument::PrescriptionDocument(const Input& input)
    : m_direction(input.direction),
      m_start(input.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
      m_end(input.direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight),
      m_fonts(input.fonts) {
    QList<PageFlow::Block> blocks = headerBlocks(input);
    blocks.append(patientBlock(input));
    blocks.append(sectionBlocks(input.labels.diagnosis, input.prescription.diagnosis().value_or(QString())));

    const DocumentText medicationsTitle(input.labels.medications, m_fonts.bold(14), accent, m_direction, m_start);
    blocks.append({medicationsTitle.height(), kSectionGap,
                   [medicationsTitle](QPainter& painter, const QPointF& at) { medicationsTitle.draw(painter, at); }, true});
    const Prescription::Medications medications = input.prescription.readMedications();
    const auto table = std::make_shared<MedicationTable>(input.labels.tableColumns, medications.readable,
                                                         input.genericNames, m_fonts, m_direction, contentWidth);
    QList<PageFlow::Block> tableBlocks = table->blocks();
    tableBlocks.first().spaceBefore = 6;
    blocks.append(tableBlocks);
    // A damaged line is not silently left out: the paper says how many are missing.
    if (!medications.complete()) {
        DocumentText note(input.labels.unreadableMedications(medications), m_fonts.bold(10), Qt::black, m_direction, m_start);
        note.breakLines(contentWidth);
        blocks.append({note.height(), 6, [note](QPainter& painter, const QPointF& at) { note.draw(painter, at); }, true});
    }
    // The notes stand between the table's end and the signature, which keep together.
    QList<PageFlow::Block> notes = sectionBlocks(input.labels.notes, input.prescription.notes().value_or(QString()));
    for (PageFlow::Block& block : notes)
        block.keepWithNext = true;
    blocks.append(notes);
    blocks.append(signatureFooter(input));

    DocumentText credit(input.credit, m_fonts.regular(8), footerLine, Qt::LeftToRight, Qt::AlignHCenter);
    credit.breakLines(contentWidth);
    m_creditHeight = credit.height();
    m_credit = [credit](QPainter& painter, const QPointF& at) { credit.draw(painter, at); };

    const qreal flowBottom = pageSize.height() - margin - m_creditHeight - kCreditGap;
    m_pages = PageFlow(margin, margin, flowBottom, continuationHeader(input)).place(blocks);
}

QList<PageFlow::Block> PrescriptionDocument::headerBlocks(const Input& input) const {
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    Column doctor;
    doctor.addText(DocumentText(input.doctorName, m_fonts.bold(14), Qt::black, m_direction, m_start));
    if (!input.doctorSpecialty.isEmpty())
        doctor.addText(DocumentText(input.doctorSpecialty, m_fonts.regular(10), secondaryText, m_direction, m_start));
    // A telephone line reads left to right in both languages; the mark after the colon
    // keeps the digits from joining the Arabic label's run.
    if (!input.clinicPhone.isEmpty())
        doctor.addText(DocumentText(input.labels.headerPhone + QStringLiteral(":\u200E ") + input.clinicPhone,
                                    m_fonts.regular(10), secondaryText, Qt::LeftToRight, m_start));
    Column clinic;
    clinic.addText(DocumentText(input.clinicName, m_fonts.bold(22), accent, m_direction, m_end));
    if (!input.clinicAddress.isEmpty())
        clinic.addText(DocumentText(input.clinicAddress, m_fonts.regular(10), secondaryText, m_direction, m_end));

    const QImage logo = forBox(input.logo, logoBox);
    const qreal room = contentWidth - (logo.isNull() ? kColumnGap : logoBox.width() + 2 * kLogoSpace);
    const RowPlacement row = placeColumns(doctor, clinic, contentWidth, room, rightToLeft);
    QList<ColumnRow::Column> columns{doctor.lines(row.firstLeft, rightToLeft), clinic.lines(row.secondLeft, rightToLeft)};
    if (!logo.isNull()) {
        // The logo sits in the middle of the space the two columns leave between them.
        ColumnRow::Column middle{.left = (row.gapLeft + row.gapRight - logoBox.width()) / 2};
        middle.addLine(logoBox.height(), [logo](QPainter& painter, const QPointF& at) {
            painter.drawImage(fitted(logo, QRectF(at, logoBox)), logo);
        });
        columns.append(middle);
    }
    return {ColumnRow::block(columns, {.width = contentWidth}),
            {2, 6, [](QPainter& painter, const QPointF& at) { painter.fillRect(QRectF(at, QSizeF(contentWidth, 2)), accent); }}};
}

DocumentText PrescriptionDocument::labelled(const QString& label, const QString& value, Qt::Alignment alignment) const {
    return DocumentText({{label + QStringLiteral(": "), m_fonts.bold(10), patientLabel},
                         {DocumentText::isolated(value), m_fonts.regular(10), Qt::black}},
                        m_direction, alignment);
}

PageFlow::Block PrescriptionDocument::patientBlock(const Input& input) const {
    constexpr qreal kInset = 12;
    constexpr qreal kInsetY = 8;
    constexpr qreal kRadius = 8;
    constexpr qreal kBelowPair = 1;
    const Patient& patient = input.patient;
    const auto pair = [this](const QString& label, const QString& value) { return labelled(label, value, m_start); };
    Column identity;
    identity.addText(pair(input.labels.patientName, patient.name()), 0, kBelowPair);
    if (hasText(patient.phone()))
        identity.addText(pair(input.labels.patientPhone, *patient.phone()), 0, kBelowPair);
    Column details;
    // The age the prescription was written with, also when it is printed years later.
    if (const auto age = patient.age(input.prescription.createdAt().date()))
        details.addText(pair(input.labels.patientAge, input.labels.age(*age)), 0, kBelowPair);
    if (patient.gender())
        details.addText(pair(input.labels.patientGender, input.labels.gender(*patient.gender())), 0, kBelowPair);
    if (patient.bloodType())
        details.addText(pair(input.labels.patientBloodType, *patient.bloodType()), 0, kBelowPair);

    const qreal inner = contentWidth - 2 * kInset;
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    const RowPlacement row =
        placeColumns(identity, details, inner, details.isEmpty() ? inner : inner - kColumnGap, rightToLeft);
    const ColumnRow::Style style{.width = contentWidth, .paddingTop = kInsetY, .paddingBottom = kInsetY, .centred = true,
                                 .frame = [](QPainter& painter, const QRectF& box) {
                                     QPainterPath outline;
                                     outline.addRoundedRect(box, kRadius, kRadius);
                                     painter.fillPath(outline, patientBox);
                                 }};
    return ColumnRow::block({identity.lines(kInset + row.firstLeft, rightToLeft), details.lines(kInset + row.secondLeft, rightToLeft)},
                            style, kSectionGap);
}

QList<PageFlow::Block> PrescriptionDocument::sectionBlocks(const QString& title, const QString& text) const {
    if (text.isEmpty())
        return {};
    const DocumentText heading(title, m_fonts.bold(14), accent, m_direction, m_start);
    QList<PageFlow::Block> blocks{{heading.height(), kSectionGap,
                                   [heading](QPainter& painter, const QPointF& at) { heading.draw(painter, at); }, true}};
    // Line by line, so that long text continues on the next page.
    DocumentText body(text, m_fonts.regular(11), Qt::black, m_direction, m_start);
    body.breakLines(contentWidth);
    for (int line = 0; line < body.lineCount(); ++line) {
        blocks.append({body.lineHeight(line), line == 0 ? kTitleGap : 0.0,
                       [body, line](QPainter& painter, const QPointF& at) { body.drawLine(painter, line, at); }});
    }
    return blocks;
}

PageFlow::Block PrescriptionDocument::signatureFooter(const Input& input) const {
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    Column signature;
    signature.addText(DocumentText(input.doctorName, m_fonts.bold(12), Qt::black, m_direction, m_start));
    if (!input.doctorSpecialty.isEmpty())
        signature.addText(DocumentText(input.doctorSpecialty, m_fonts.regular(10), secondaryText, m_direction, m_start));
    if (!input.signature.isNull())
        signature.addImage(input.signature, signatureBox, kSignatureGap);
    else
        signature.addText(DocumentText(input.labels.signatureLine, m_fonts.regular(10), signatureLine, m_direction, m_start), kSignatureGap);
    Column date;
    date.addText(DocumentText(input.labels.date + QStringLiteral(": ") + DocumentText::isolated(creationDate(input)),
                              m_fonts.regular(10), secondaryText, m_direction, m_end));
    const RowPlacement row = placeColumns(signature, date, contentWidth, contentWidth - kColumnGap, rightToLeft);
    const ColumnRow::Style style{.width = contentWidth, .paddingTop = kFooterRule + kFooterRuleGap, .centred = true,
                                 .frame = [](QPainter& painter, const QRectF& box) {
                                     painter.fillRect(QRectF(box.topLeft(), QSizeF(box.width(), kFooterRule)), footerLine);
                                 }};
    PageFlow::Block footer = ColumnRow::block(
        {signature.lines(row.firstLeft, rightToLeft), date.lines(row.secondLeft, rightToLeft)}, style, kContentToFooter);
    footer.atPageBottom = true;
    return footer;
}

PageFlow::Block PrescriptionDocument::continuationHeader(const Input& input) const {
    constexpr qreal kRuleGap = 4;
    constexpr qreal kBelow = 12;
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    Column date;
    date.addText(labelled(input.labels.date, creationDate(input), m_end));
    // One line: a name too long for what the date leaves is shortened.
    const QString label = input.labels.patientName + QStringLiteral(": ");
    const qreal room = contentWidth - kColumnGap - date.naturalWidth()
        - QFontMetricsF(m_fonts.bold(10)).horizontalAdvance(label) - kElisionSlack;
    QString name = input.patient.name();
    name.replace(u'\n', u' ');
    Column patient;
    patient.addText(labelled(input.labels.patientName,
                             QFontMetricsF(m_fonts.regular(10)).elidedText(name, Qt::ElideRight, room), m_start));
    const RowPlacement row = placeColumns(patient, date, contentWidth, contentWidth - kColumnGap, rightToLeft);
    PageFlow::Block header = ColumnRow::block(
        {patient.lines(row.firstLeft, rightToLeft), date.lines(row.secondLeft, rightToLeft)},
        {.width = contentWidth, .frame = [](QPainter& painter, const QRectF& box) {
             painter.fillRect(QRectF(box.left(), box.bottom() + kRuleGap, box.width(), kFooterRule), footerLine);
         }});
    header.height += kRuleGap + kFooterRule + kBelow;
    return header;
}

void PrescriptionDocument::paintPage(QPainter& painter, int index) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageFlow::Placed& placed : m_pages.at(index))
        placed.paint(painter, placed.topLeft);
    const qreal creditTop = pageSize.height() - margin - m_creditHeight;
    m_credit(painter, QPointF(margin, creditTop));
    if (pageCount() > 1) {
        DocumentText number(QStringLiteral("%1 / %2").arg(index + 1).arg(pageCount()), m_fonts.regular(8), signatureLine,
                            Qt::LeftToRight, m_end);
        number.breakLines(contentWidth);
        number.draw(painter, QPointF(margin, creditTop));
    }
}

void PrescriptionDocument::print(QPagedPaintDevice& device) const {
    const QPageLayout layout = device.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    const QRectF content(QPointF(margin, margin), QSizeF(contentWidth, pageSize.height() - 2 * margin));
    // Everything drawn lies inside the margins: only that must fit the printable area.
    const qreal fit = std::min({1.0, printable.width() / content.width(), printable.height() / content.height()});
    // The page centred on the paper (as printed on A4 when it fits), then moved into the printable area.
    QPointF contentTopLeft = QPointF((paper.width() - pageSize.width() * fit) / 2, (paper.height() - pageSize.height() * fit) / 2)
        + content.topLeft() * fit;
    contentTopLeft.setX(qBound(printable.left(), contentTopLeft.x(), printable.right() - content.width() * fit));
    contentTopLeft.setY(qBound(printable.top(), contentTopLeft.y(), printable.bottom() - content.height() * fit));

    QPainter painter;
    if (!painter.begin(&device))
        throw AppError(QStringLiteral("The document could not be started on the printer."));
    // The painter's origin is the printable area's corner, in device pixels.
    const qreal pixelsPerPoint = device.logicalDpiX() / 72.0;
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    painter.translate(contentTopLeft - printable.topLeft());
    painter.scale(fit, fit);
    painter.translate(-content.topLeft());
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0 && !device.newPage())
            throw AppError(QStringLiteral("Page %1 could not be started.").arg(page + 1));
        paintPage(painter, page);
    }
    if (!painter.end())
        throw AppError(QStringLiteral("The document could not be finished."));
}

QByteArray PrescriptionDocument::toPdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(1200);
        print(writer);
    }
    return bytes;
}
