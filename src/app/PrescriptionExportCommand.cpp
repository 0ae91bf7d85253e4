#include "app/PrescriptionExportCommand.h"

#include "app/StartUp.h"
#include "core/AppError.h"
#include "core/BlockingWait.h"
#include "data/DatabaseService.h"
#include "features/prescriptions/document/PdfFile.h"
#include "features/prescriptions/document/PrescriptionPdfService.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"

#include <QCoroFuture>
#include <QTextStream>

namespace PrescriptionExportCommand {

namespace {

QCoro::Task<QByteArray> prescriptionPdf(QString id) {
    DatabaseService& database = DatabaseService::instance();
    const std::optional<Prescription> prescription = co_await database.prescriptions().queryPrescriptionById(id);
    if (!prescription)
        throw AppError(QStringLiteral("There is no prescription with the id %1.").arg(id));
    const std::optional<Patient> patient = co_await database.patients().queryPatientById(prescription->patientId());
    if (!patient)
        throw AppError(QStringLiteral("The patient of prescription %1 was deleted, so it cannot be printed.").arg(id));
    co_return PrescriptionPdfService::buildDocument(*patient, *prescription).toPdf();
}

} // namespace

int run(const QString& id, const QString& file) {
    QTextStream errors(stderr);
    try {
        AppServices::instance().open(std::make_unique<IniPreferenceStore>());
        if (const QString notice = StartUp::setAsideSettingsNotice(); !notice.isEmpty())
            errors << notice << Qt::endl;
        PdfFile::checkTarget(file); // before the work of building the document
        PdfFile::write(file, blockingWait(prescriptionPdf(id)));
    } catch (const std::exception& error) {
        errors << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace PrescriptionExportCommand
