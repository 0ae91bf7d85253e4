#include "features/prescriptions/document/PrescriptionPdfService.h"

#include "ui/BuildInfo.h"
#include "core/AppError.h"
#include "features/prescriptions/MedicineCatalog.h"
#include "features/prescriptions/document/DocumentImage.h"
#include "features/prescriptions/document/PrescriptionStyle.h"
#include "features/prescriptions/document/SystemPrintService.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"

#include <QCoroFuture>
#include <QDir>
#include <QtConcurrent>

#include <algorithm>

namespace {

// No image for an empty path or one that names no file, as when the picture was
// moved away; a file that is there but unusable is a failure the user must see.
QImage loadImage(const QString& path, const QString& role, const QSizeF& box) {
    try {
        return DocumentImage::read(path, PrescriptionStyle::imagePixels(box));
    } catch (const AppError& error) {
        throw AppError(QStringLiteral("The %1 %2 is not a readable image (%3).")
                           .arg(role, QDir::toNativeSeparators(path), error.message()));
    }
}

// The generic of each medication named as an entry of the shipped catalog is named,
// or by one of its other names ("بانادول"); none for a name that is the generic
// itself. Waits for the catalog's one read; a catalog that cannot be read prints no
// generic rather than no prescription.
QHash<QString, QString> genericNames(const Prescription& prescription) {
    QList<Medicine> catalog;
    try {
        catalog = MedicineCatalog::readInBackground(MedicineCatalog::shippedPath()).result();
    } catch (const AppError&) {
        return {};
    }
    QHash<QString, QString> generics;
    for (const Medication& medication : prescription.medications()) {
        const QString name = medication.name().trimmed();
        const auto isNamed = [&name](const QString& text) { return text.compare(name, Qt::CaseInsensitive) == 0; };
        for (const Medicine& medicine : catalog) {
            if (isNamed(medicine.name()) || std::any_of(medicine.aliases().begin(), medicine.aliases().end(), isNamed)) {
                if (!isNamed(medicine.genericName()))
                    generics.insert(medication.name(), medicine.genericName());
                break;
            }
        }
    }
    return generics;
}

} // namespace

PrescriptionPdfService& PrescriptionPdfService::instance() {
    static PrescriptionPdfService* service = new PrescriptionPdfService(std::make_unique<SystemPrintService>());
    return *service;
}

PrescriptionPdfService::PrescriptionPdfService(std::unique_ptr<PrintService> printService)
    : m_printService(std::move(printService)) {}

PrescriptionPdfService::Sources PrescriptionPdfService::sources(const Patient& patient, const Prescription& prescription) {
    const AppServices& settings = AppServices::instance();
    return {.input = {
                .direction = Language::direction(),
                .labels = PrescriptionLabels::current(),
                .fonts = PrescriptionFonts::resolve(),
                .clinicName = settings.clinicName(),
                .clinicAddress = settings.clinicAddress(),
                .clinicPhone = settings.clinicPhone(),
                .doctorName = settings.doctorName(),
                .doctorSpecialty = settings.doctorSpecialty(),
                .patient = patient,
                .prescription = prescription,
                .credit = QStringLiteral("Powered by %1 - %2").arg(BuildInfo::developerName(), BuildInfo::supportPhone()),
            },
            .logo = settings.clinicLogo(),
            .signature = settings.doctorSignature()};
}

PrescriptionDocument PrescriptionPdfService::build(Sources sources) {
    sources.input.logo = loadImage(sources.logo, QStringLiteral("clinic logo"), PrescriptionStyle::logoBox);
    sources.input.signature = loadImage(sources.signature, QStringLiteral("signature image"), PrescriptionStyle::signatureBox);
    sources.input.genericNames = genericNames(sources.input.prescription);
    return PrescriptionDocument(sources.input);
}

PrescriptionDocument PrescriptionPdfService::buildDocument(const Patient& patient, const Prescription& prescription) {
    return build(sources(patient, prescription));
}

QCoro::Task<> PrescriptionPdfService::printPrescription(Patient patient, Prescription prescription) {
    // The settings here; the images and the layout, which can take a while, on a worker.
    PrescriptionDocument document = co_await QtConcurrent::run(&PrescriptionPdfService::build, sources(patient, prescription));
    co_await m_printService->print(std::make_shared<const PrescriptionDocument>(std::move(document)));
}
