#include "features/prescriptions/document/PrescriptionPdfService.h"

#include "ui/BuildInfo.h"
#include "core/AppError.h"
#include "features/prescriptions/MedicineCatalog.h"
#include "features/prescriptions/document/DocumentImage.h"
#include "features/prescriptions/document/PrescriptionStyle.h"
#include "features/document/SystemPrintService.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"

#include <QCoroFuture>
#include <QDir>
#include <QtConcurrent>

namespace {

// No image for an empty path or one that names no file, as when the picture was
// moved away; a file that is there but unusable is a failure the user must see.
QImage loadImage(const QString& path, const QString& role, const QSizeF& box) {
    try {
        return DocumentImage::read(path, DocumentStyle::imagePixels(box));
    } catch (const AppError& error) {
        throw AppError(QStringLiteral("The %1 %2 is not a readable image (%3).")
                           .arg(role, QDir::toNativeSeparators(path), error.message()));
    }
}

// The generic of every name and other name ("بانادول") of the shipped catalog, case
// folded; the first entry of a name wins. Made once, on the first print: waits for
// the catalog's one read. A catalog that cannot be read gives no generic rather than
// no prescription.
const QHash<QString, QString>& catalogGenerics() {
    static const QHash<QString, QString> generics = [] {
        QHash<QString, QString> byName;
        try {
            for (const Medicine& medicine : MedicineCatalog::readInBackground(MedicineCatalog::shippedPath()).result()) {
                for (const QString& name : QStringList{medicine.name()} + medicine.aliases()) {
                    const QString key = name.trimmed().toCaseFolded();
                    if (!byName.contains(key))
                        byName.insert(key, medicine.genericName());
                }
            }
        } catch (const AppError&) {
        }
        return byName;
    }();
    return generics;
}

// The generic of each medication named as an entry of the catalog; none for a name
// that is the generic itself.
QHash<QString, QString> genericNames(const Prescription& prescription) {
    const QHash<QString, QString>& catalog = catalogGenerics();
    QHash<QString, QString> generics;
    for (const Medication& medication : prescription.medications()) {
        const QString generic = catalog.value(medication.name().trimmed().toCaseFolded());
        if (!generic.isEmpty() && generic.compare(medication.name().trimmed(), Qt::CaseInsensitive) != 0)
            generics.insert(medication.name(), generic);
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
                .fonts = DocumentFonts::resolve(),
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
