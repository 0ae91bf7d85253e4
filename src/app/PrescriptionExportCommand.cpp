/*
 * Looks up a prescription and then its patient, and hands the resulting PDF to PdfExport::run(),
 * which calls the coroutine once the settings are open. A missing record is thrown as an AppError.
 */
#include "app/PrescriptionExportCommand.h"

#include "app/PdfExport.h"
#include "core/AppError.h"
#include "data/DatabaseService.h"
#include "features/prescriptions/document/PrescriptionPdfService.h"

#include <QCoroFuture>

namespace PrescriptionExportCommand {

namespace {

// Takes the id by value: the coroutine keeps its own copy across each co_await, where a reference
// could outlive the caller's string.
QCoro::Task<PdfExport::Paper> prescriptionPdf(QString id) {
    DatabaseService& database = DatabaseService::instance();
    const std::optional<Prescription> prescription = co_await database.prescriptions().queryPrescriptionById(id);
    if (!prescription)
        throw AppError(QStringLiteral("There is no prescription with the id %1.").arg(id));
    const std::optional<Patient> patient = co_await database.patients().queryPatientById(prescription->patientId());
    if (!patient)
        throw AppError(QStringLiteral("The patient of prescription %1 was deleted, so it cannot be printed.").arg(id));
    co_return PdfExport::Paper{PrescriptionPdfService::buildDocument(*patient, *prescription).toPdf()};
}

} // namespace

int run(const QString& id, const QString& file) {
    return PdfExport::run(file, [id] { return prescriptionPdf(id); });
}

} // namespace PrescriptionExportCommand
