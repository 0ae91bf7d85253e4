#pragma once

#include "data/Patient.h"
#include "data/Prescription.h"
#include "features/prescriptions/document/PageFlow.h"
#include "features/prescriptions/document/PrescriptionFonts.h"
#include "features/prescriptions/document/PrescriptionLabels.h"

#include <QByteArray>
#include <QHash>
#include <QImage>

class DocumentText;
class QPagedPaintDevice;
class QPainter;

// The printed prescription: an A4 page (more when its texts need them, every
// character on some page) laid out once in points, then painted the same way onto
// a PDF writer or a printer.
class PrescriptionDocument {
public:
    struct Input {
        Qt::LayoutDirection direction = Qt::RightToLeft;
        PrescriptionLabels labels;
        PrescriptionFonts fonts;
        QString clinicName;
        QString clinicAddress;
        QString clinicPhone;
        QString doctorName;
        QString doctorSpecialty;
        QImage logo{};      // null: none
        QImage signature{}; // null: none
        Patient patient;
        Prescription prescription;
        QString credit; // "Powered by <developer> - <phone>"
        QHash<QString, QString> genericNames{}; // of the medications' names found in the catalog
    };

    explicit PrescriptionDocument(const Input& input);

    int pageCount() const { return int(m_pages.size()); }

    // Page `index` (from 0) in points, with (0, 0) at the page's top-left corner.
    void paintPage(QPainter& painter, int index) const;

    // Every page onto a PDF writer or a printer: each A4 page fitted into the
    // device's printable area, never clipped. Throws AppError when the device refuses.
    void print(QPagedPaintDevice& device) const;

    // The document as an A4 PDF file.
    QByteArray toPdf() const;

private:
    QList<PageFlow::Block> headerBlocks(const Input& input) const;
    PageFlow::Block patientBlock(const Input& input) const;
    // "Patient: " in the bold face of the patient box, then the value.
    DocumentText labelled(const QString& label, const QString& value, Qt::Alignment alignment) const;
    // A titled text, left out when the text is empty.
    QList<PageFlow::Block> sectionBlocks(const QString& title, const QString& text) const;
    // At the bottom of the last page.
    PageFlow::Block signatureFooter(const Input& input) const;
    // At the top of the later pages: whose prescription of which day they continue.
    PageFlow::Block continuationHeader(const Input& input) const;

    Qt::LayoutDirection m_direction;
    Qt::Alignment m_start;
    Qt::Alignment m_end;
    QList<PageFlow::Page> m_pages;
    PageFlow::Painting m_credit;
    qreal m_creditHeight = 0;
    PrescriptionFonts m_fonts;
};
