#pragma once

#include "data/Patient.h"
#include "data/Prescription.h"
#include "features/document/DocumentFonts.h"
#include "features/document/PagedDocument.h"
#include "features/prescriptions/document/PrescriptionLabels.h"

#include <QHash>
#include <QImage>

class DocumentText;

// The printed prescription: an A4 page, more when its texts need them (every
// character on some page).
class PrescriptionDocument : public PagedDocument {
public:
    struct Input {
        Qt::LayoutDirection direction = Qt::RightToLeft;
        PrescriptionLabels labels;
        DocumentFonts fonts;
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
};
