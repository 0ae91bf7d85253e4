#include "features/prescriptions/PrescriptionForm.h"

#include "features/prescriptions/MedicationPresets.h"
#include "i18n/Language.h"
#include "ui/common/MessageBars.h"

PrescriptionForm::PrescriptionForm(QObject* parent) : SavingForm(parent), m_rows(this) {}

void PrescriptionForm::setController(PrescriptionsController* controller) {
    if (controller == m_controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (controller)
        connect(controller, &PrescriptionsController::stateChanged, this, &PrescriptionForm::takeMedicines);
    takeMedicines();
    emit controllerChanged();
}

void PrescriptionForm::takeMedicines() {
    const QList<Medicine> medicines = m_controller ? m_controller->state().medicines : QList<Medicine>();
    if (medicines == m_medicines)
        return;
    m_medicines = medicines;
    emit medicinesChanged();
}

QStringList PrescriptionForm::frequencyChoices(bool arabic) const { return MedicationPresets::frequencies(arabic); }

QStringList PrescriptionForm::durationChoices(bool arabic) const { return MedicationPresets::durations(arabic); }

void PrescriptionForm::choosePatient(const QString& id, const QString& name, const QString& label) {
    if (id == m_patientId && name == m_patientName && label == m_patientLabel)
        return;
    m_patientId = id;
    m_patientName = name;
    m_patientLabel = label;
    if (!id.isEmpty())
        setPatientMissing(false);
    emit patientChanged();
}

void PrescriptionForm::setPatientMissing(bool missing) {
    if (missing == m_patientMissing)
        return;
    m_patientMissing = missing;
    emit patientMissingChanged();
}

void PrescriptionForm::save() {
    setPatientMissing(m_patientId.isEmpty());
    if (m_patientMissing || !m_controller || saving())
        return;
    if (m_rows.markRowsWithoutName()) {
        MessageBars::instance().showWarning(
            Language::pickText(QStringLiteral("أدخل اسم الدواء أو احذف الصف"),
                               QStringLiteral("Enter the medicine name or remove the row")));
        return;
    }
    QList<Medication> medications;
    for (const MedicationRow& row : m_rows.rows()) {
        if (!row.isBlank())
            medications.append(row.toMedication());
    }
    if (medications.isEmpty()) {
        MessageBars::instance().showWarning(QStringLiteral("يرجى إضافة دواء واحد على الأقل"));
        return;
    }
    store(m_controller->createPrescription(m_diagnosis.trimmed(), std::move(medications), m_notes.trimmed(),
                                           m_patientId, m_patientName));
}
