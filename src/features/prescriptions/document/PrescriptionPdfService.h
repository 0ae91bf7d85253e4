#pragma once

#include "data/Patient.h"
#include "data/Prescription.h"
#include "features/prescriptions/document/PrescriptionDocument.h"
#include "features/document/PrintService.h"

#include <QCoroTask>

#include <memory>

// Prints prescriptions: builds the document from the record, its patient and the
// clinic's settings as they are now, then hands it to the print service.
class PrescriptionPdfService {
public:
    // The process-wide service, printing through the system print dialog.
    static PrescriptionPdfService& instance();

    explicit PrescriptionPdfService(std::unique_ptr<PrintService> printService);

    // Reads the language, the clinic and doctor details, the logo and the signature
    // from the settings. Throws AppError when a font cannot be resolved or a logo or
    // signature file exists but is not a readable image (the message names the file).
    static PrescriptionDocument buildDocument(const Patient& patient, const Prescription& prescription);

    // Builds the document off the calling thread, then prints it; a cancelled print
    // dialog completes normally.
    QCoro::Task<> printPrescription(Patient patient, Prescription prescription);

    // Tests print through a double instead of the system dialog.
    void setPrintService(std::unique_ptr<PrintService> printService) { m_printService = std::move(printService); }

private:
    // What a document is built from, read from the settings on the interface thread.
    struct Sources {
        PrescriptionDocument::Input input; // without its images
        QString logo;
        QString signature;
    };
    static Sources sources(const Patient& patient, const Prescription& prescription);
    // Reads the images and lays the document out; any thread.
    static PrescriptionDocument build(Sources sources);

    std::unique_ptr<PrintService> m_printService;
};
