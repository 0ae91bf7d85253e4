#include "features/prescriptions/document/PrescriptionPrintAction.h"

#include "data/DatabaseService.h"
#include "features/prescriptions/document/PrescriptionPdfService.h"
#include "i18n/Language.h"
#include "ui/common/MessageBars.h"

#include <QCoroFuture>
#include <QPointer>

void PrescriptionPrintAction::setPrescription(const PrescriptionEntry& prescription) {
    if (prescription == m_prescription)
        return;
    m_prescription = prescription;
    emit prescriptionChanged();
    lookUpPatient();
}

QCoro::Task<> PrescriptionPrintAction::lookUpPatient() {
    QPointer<PrescriptionPrintAction> self(this);
    const QString patientId = m_prescription.prescription().patientId();
    try {
        const std::optional<Row> row = co_await DatabaseService::instance().patients().queryPatientById(patientId);
        if (self && self->m_prescription.prescription().patientId() == patientId)
            self->setState(!row, self->m_busy);
    } catch (const std::exception&) {
        // A failed read leaves the button as it is; pressing it reports the failure.
    }
}

QCoro::Task<> PrescriptionPrintAction::printPrescription() {
    if (m_busy)
        co_return; // one print dialog at a time from a card
    QPointer<PrescriptionPrintAction> self(this);
    const Prescription prescription = m_prescription.prescription();
    setState(m_patientMissing, true);
    try {
        const std::optional<Row> row = co_await DatabaseService::instance().patients().queryPatientById(prescription.patientId());
        if (!row) {
            if (self)
                self->setState(true, false);
            co_return;
        }
        co_await PrescriptionPdfService::instance().printPrescription(Patient::fromRow(*row), prescription);
    } catch (const std::exception& error) {
        // A card no longer shown drops its failure, as its page is gone.
        if (self)
            MessageBars::instance().showFailure(Language::pickText(QStringLiteral("فشل الطباعة:"), QStringLiteral("Print failed:"))
                                                + u' ' + QString::fromUtf8(error.what()));
    }
    if (self)
        self->setState(self->m_patientMissing, false);
}

void PrescriptionPrintAction::setState(bool patientMissing, bool busy) {
    if (patientMissing == m_patientMissing && busy == m_busy)
        return;
    m_patientMissing = patientMissing;
    m_busy = busy;
    emit stateChanged();
}
