/*
 * Swaps a recording print service into the shared prescription service and lets QML tests steer
 * it. The type is registered when the application starts; the swap happens in the constructor,
 * which QML runs on the singleton's first use, so a test must touch PrintDouble before it prints.
 */
#include "PrintDouble.h"

#include "features/document/RecordingPrintService.h"

#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "features/prescriptions/document/PrescriptionPdfService.h"

#include <QCoreApplication>
#include <QQmlEngine>

PrintDouble::PrintDouble(QObject* parent) : QObject(parent) {
    auto service = std::make_unique<RecordingPrintService>();
    // The pointer is taken before the move hands ownership to the shared service; it is valid only
    // as long as that service keeps this double.
    m_service = service.get();
    PrescriptionPdfService::instance().setPrintService(std::move(service));
}

int PrintDouble::printedCount() const { return int(m_service->printed().size()); }

void PrintDouble::failWith(const QString& reason) { m_service->failWith(reason); }

void PrintDouble::cancelEveryPrint(bool cancel) { m_service->cancelEveryPrint(cancel); }

void PrintDouble::addPrescriptionWithoutPatient() {
    // Waiting here lets a test read the row straight after the call.
    DatabaseService::instance()
        .prescriptions()
        .insertPrescriptionRow(Prescription({.id = QStringLiteral("orphan"),
                                             .patientId = QStringLiteral("deleted-patient"),
                                             .patientName = QStringLiteral("Gone Patient"),
                                             .medications = {Medication({.name = QStringLiteral("Ventolin")})},
                                             .createdAt = Clock::nowTimestamp()})
                                   .toRow())
        .waitForFinished();
}

namespace {

// Before the test's QML engine exists, so the tests can import it.
void registerPrintDouble() {
    qmlRegisterSingletonType<PrintDouble>("PrintDouble", 1, 0, "PrintDouble",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new PrintDouble; });
}
Q_COREAPP_STARTUP_FUNCTION(registerPrintDouble)

} // namespace
