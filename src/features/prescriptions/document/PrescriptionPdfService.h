#pragma once

#include "data/Patient.h"
#include "data/Prescription.h"
#include "features/prescriptions/document/PrescriptionDocument.h"
#include "features/prescriptions/document/PrintService.h"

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

    // Builds the document, then prints it; a cancelled print dialog completes normally.
    QCoro::Task<> printPrescription(Patient patient, Prescription prescription);

    // Tests print through a double instead of the system dialog.
    void setPrintService(std::unique_ptr<PrintService> printService) { m_printService = std::move(printService); }

private:
    std::unique_ptr<PrintService> m_printService;
};
