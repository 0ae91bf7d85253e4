#include "features/prescriptions/document/PrescriptionPrintAction.h"

#include "core/WhileAlive.h"
#include "data/DatabaseService.h"
#include "features/document/PrintFailure.h"
#include "features/prescriptions/document/PrescriptionPdfService.h"

#include <QCoroFuture>

void PrescriptionPrintAction::setPrescription(const PrescriptionEntry& prescription) {
    if (prescription == m_prescription)
        return;
    m_prescription = prescription;
    emit prescriptionChanged();
    lookUpPatient();
}

QCoro::Task<> PrescriptionPrintAction::lookUpPatient() {
    const QString patientId = m_prescription.prescription().patientId();
    try {
        const std::optional<std::optional<Patient>> found =
            co_await whileAlive(this, DatabaseService::instance().patients().queryPatientById(patientId));
        if (found && m_prescription.prescription().patientId() == patientId)
            setState(!*found, m_busy);
    } catch (const std::exception&) {
        // A failed read leaves the button as it is; pressing it reports the failure.
    }
}

QCoro::Task<> PrescriptionPrintAction::printPrescription() {
    if (m_busy)
        co_return; // one print dialog at a time from a card
    const Prescription prescription = m_prescription.prescription();
    setState(m_patientMissing, true);
    try {
        const std::optional<std::optional<Patient>> found =
            co_await whileAlive(this, DatabaseService::instance().patients().queryPatientById(prescription.patientId()));
        // A card no longer shown has nothing to print.
        if (!found)
            co_return;
        if (!*found) {
            setState(true, false);
            co_return;
        }
        // A card no longer shown drops the outcome, as its page is gone.
        if (!co_await whileAlive(this, PrescriptionPdfService::instance().printPrescription(**found, prescription)))
            co_return;
    } catch (const std::exception& error) {
        PrintFailure::show(error);
    }
    setState(m_patientMissing, false);
}

void PrescriptionPrintAction::setState(bool patientMissing, bool busy) {
    if (patientMissing == m_patientMissing && busy == m_busy)
        return;
    m_patientMissing = patientMissing;
    m_busy = busy;
    emit stateChanged();
}
