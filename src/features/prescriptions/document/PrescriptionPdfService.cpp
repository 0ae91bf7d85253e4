#include "features/prescriptions/document/PrescriptionPdfService.h"

#include "app/BuildInfo.h"
#include "core/AppError.h"
#include "features/prescriptions/document/SystemPrintService.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

// No image for an empty path or one that names no file, as when the picture was
// moved away; a file that is there but unreadable is a failure the user must see.
QImage loadImage(const QString& path, const QString& role) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw AppError(QStringLiteral("The %1 %2 is not a readable image (%3).")
                           .arg(role, QDir::toNativeSeparators(path), reader.errorString()));
    return image;
}

} // namespace

PrescriptionPdfService& PrescriptionPdfService::instance() {
    static PrescriptionPdfService* service = new PrescriptionPdfService(std::make_unique<SystemPrintService>());
    return *service;
}

PrescriptionPdfService::PrescriptionPdfService(std::unique_ptr<PrintService> printService)
    : m_printService(std::move(printService)) {}

PrescriptionDocument PrescriptionPdfService::buildDocument(const Patient& patient, const Prescription& prescription) {
    const AppServices& settings = AppServices::instance();
    return PrescriptionDocument({
        .direction = Language::direction(),
        .labels = PrescriptionLabels::current(),
        .fonts = PrescriptionFonts::resolve(),
        .clinicName = settings.clinicName(),
        .clinicAddress = settings.clinicAddress(),
        .clinicPhone = settings.clinicPhone(),
        .doctorName = settings.doctorName(),
        .doctorSpecialty = settings.doctorSpecialty(),
        .logo = loadImage(settings.clinicLogo(), QStringLiteral("clinic logo")),
        .signature = loadImage(settings.doctorSignature(), QStringLiteral("signature image")),
        .patient = patient,
        .prescription = prescription,
        .credit = QStringLiteral("Powered by %1 - %2").arg(BuildInfo::developerName(), BuildInfo::supportPhone()),
    });
}

QCoro::Task<> PrescriptionPdfService::printPrescription(Patient patient, Prescription prescription) {
    auto document = std::make_shared<const PrescriptionDocument>(buildDocument(patient, prescription));
    co_await m_printService->print(std::move(document));
}
