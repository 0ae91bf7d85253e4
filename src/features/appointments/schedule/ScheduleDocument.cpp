/*
 * Turns one day's appointments into printable blocks and hands them to the paged base class. The
 * constructor does the whole job: it collects the blocks in the order they are printed, header
 * first, then the table or a line in its place, then a note on unreadable rows, and calls layOut()
 * last. The helpers return blocks and change no member.
 */
#include "features/appointments/schedule/ScheduleDocument.h"

#include "features/document/DocumentColumn.h"
#include "features/document/DocumentStyle.h"
#include "features/document/DocumentTable.h"
#include "features/document/DocumentText.h"

#include <QPainter>

using namespace DocumentStyle;

namespace {

// The space above the table, or above the line that replaces it on an empty day.
constexpr qreal kSectionGap = 12;
// The no-break space: a line is not wrapped at it, unlike at an ordinary space.
constexpr QChar kNoBreak(0x00A0);

// A short value on one line when its column allows: "9:05 AM", "30 min".
QString unbroken(QString text) { return text.replace(u' ', kNoBreak); }

} // namespace

ScheduleDocument::ScheduleDocument(const Input& input)
    : PagedDocument(input.fonts, input.direction), m_unreadable(input.unreadable) {
    QList<PageFlow::Block> blocks = headerBlocks(input);
    // This choice and the note on unreadable rows are independent: a day whose three rows all
    // failed prints both lines.
    if (input.appointments.isEmpty())
        blocks.append(line(input.labels.noAppointments, m_fonts.regular(11), kSectionGap));
    else
        blocks.append(tableBlocks(input));
    // A damaged row is not silently left out: the paper says how many are missing.
    if (input.unreadable > 0)
        blocks.append(line(input.labels.unreadable(input.unreadable), m_fonts.bold(10), 6));

    layOut(blocks,
           clinicContinuation(input.labels.title + QStringLiteral(" · ") + input.labels.day(input.day), input.clinicName),
           input.credit);
}

QList<PageFlow::Block> ScheduleDocument::headerBlocks(const Input& input) const {
    DocumentColumn day;
    day.addText(DocumentText(input.labels.title, m_fonts.bold(14), Qt::black, m_direction, m_end));
    day.addText(DocumentText(input.labels.day(input.day), m_fonts.regular(11), Qt::black, m_direction, m_end));
    // Counts the rows that could be read: ten listed and two unreadable give ten here, and the
    // note below the table names the two.
    day.addText(DocumentText(DocumentText::isolated(input.labels.count(input.appointments.size())), m_fonts.regular(10),
                             secondaryText, m_direction, m_end));
    return clinicHeader(input.clinicName, input.clinicAddress, input.labels.headerPhone, input.clinicPhone, day);
}

QList<PageFlow::Block> ScheduleDocument::tableBlocks(const Input& input) const {
    const QFont font = m_fonts.regular(DocumentTable::textSize);
    const auto cell = [&](const QString& value, Qt::Alignment alignment) {
        return DocumentTable::Cell{
            DocumentText(DocumentText::isolated(value), font, Qt::black, m_direction, alignment)};
    };
    QList<DocumentTable::Row> rows;
    rows.reserve(input.appointments.size());
    for (const Appointment& appointment : input.appointments) {
        // The seven cells match the entries of tableColumns by position, so a column is added or
        // moved in both places. A patient without a phone gets an empty cell, because
        // QHash::value() returns an empty string for a missing key.
        rows.append({cell(unbroken(appointment.timeLabel()), Qt::AlignHCenter),
                     cell(appointment.patientName().value_or(input.labels.unknownPatient), m_start),
                     cell(unbroken(input.phones.value(appointment.patientId())), Qt::AlignHCenter),
                     cell(appointment.type().value_or(QString()), Qt::AlignHCenter),
                     cell(unbroken(input.labels.duration(appointment.durationMinutes())), Qt::AlignHCenter),
                     cell(input.labels.status(appointment.status()), Qt::AlignHCenter),
                     cell(appointment.notes().value_or(QString()), m_start)});
    }
    // Notes take what the short columns leave; a name or a time is not broken for them.
    const auto table = std::make_shared<const DocumentTable>(input.labels.tableColumns, std::move(rows), m_fonts,
                                                             m_direction, contentWidth, DocumentTable::Fit::LongestWraps);
    QList<PageFlow::Block> blocks = table->blocks();
    // first() needs a block to exist; the constructor comes here with at least one appointment.
    blocks.first().spaceBefore = kSectionGap;
    return blocks;
}

PageFlow::Block ScheduleDocument::line(const QString& text, const QFont& font, qreal spaceBefore) const {
    DocumentText paragraph(text, font, Qt::black, m_direction, m_start);
    // Must come before height(), which depends on how many lines the text takes at this width.
    paragraph.breakLines(contentWidth);
    // The lambda keeps its own copy of the paragraph, because painting happens after this function
    // has returned.
    return {paragraph.height(), spaceBefore,
            [paragraph](QPainter& painter, const QPointF& at) { paragraph.draw(painter, at); }};
}
