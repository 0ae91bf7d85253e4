#pragma once

#include "data/Appointment.h"
#include "features/appointments/schedule/ScheduleLabels.h"
#include "features/document/DocumentFonts.h"
#include "features/document/PagedDocument.h"

#include <QDate>
#include <QHash>
#include <QList>

// The day's schedule on paper: the clinic's header, the day, and a table of the
// day's appointments in the order given (time order), one row each, on as many A4
// pages as it needs, the table's header again at the top of each.
class ScheduleDocument : public PagedDocument {
public:
    struct Input {
        Qt::LayoutDirection direction = Qt::RightToLeft;
        ScheduleLabels labels;
        DocumentFonts fonts;
        QString clinicName;
        QString clinicAddress;
        QString clinicPhone;
        QDate day;
        QList<Appointment> appointments;
        QHash<QString, QString> phones{}; // by patient id; none for a patient without one
        qsizetype unreadable = 0;         // rows of the day that could not be read
        QString credit;                   // "Powered by <developer> - <phone>"
    };

    explicit ScheduleDocument(const Input& input);

    // Rows of the day left out because they could not be read.
    qsizetype unreadable() const { return m_unreadable; }

private:
    QList<PageFlow::Block> headerBlocks(const Input& input) const;
    QList<PageFlow::Block> tableBlocks(const Input& input) const;
    // A line of text across the page at its start side.
    PageFlow::Block line(const QString& text, const QFont& font, qreal spaceBefore) const;

    qsizetype m_unreadable;
};
