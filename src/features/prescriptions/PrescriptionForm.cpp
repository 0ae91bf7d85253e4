#include "features/prescriptions/PrescriptionForm.h"

#include "core/WhileAlive.h"
#include "features/prescriptions/MedicationPresets.h"
#include "features/prescriptions/MedicineCatalog.h"
#include "i18n/Language.h"
#include "ui/common/MessageBars.h"

PrescriptionForm::PrescriptionForm(QObject* parent)
    : PrescriptionForm(DatabaseService::instance(), MedicineCatalog::shippedPath(), parent) {}

PrescriptionForm::PrescriptionForm(DatabaseService& store, const QString& catalogPath, QObject* parent)
    : SavingForm(parent), m_editor(store), m_rows(this) {
    takeMedicines(catalogPath);
}

QCoro::Task<> PrescriptionForm::takeMedicines(QString catalogPath) {
    try {
        const std::optional<QList<Medicine>> medicines =
            co_await whileAlive(this, MedicineCatalog::readInBackground(catalogPath));
        if (!medicines)
            co_return;
        m_medicines = *medicines;
        emit medicinesChanged();
    } catch (const std::exception&) {
        // An unreadable catalog only means no suggestions.
    }
}

QStringList PrescriptionForm::frequencyChoices(bool arabic) const { return MedicationPresets::frequencies(arabic); }

QStringList PrescriptionForm::durationChoices(bool arabic) const { return MedicationPresets::durations(arabic); }

QStringList PrescriptionForm::instructionChoices(bool arabic) const {
    return MedicationPresets::instructions(arabic);
}

QStringList PrescriptionForm::suggestionsFor(const QStringList& suggestions, const QString& text) const {
    return MedicationPresets::matching(suggestions, text);
}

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
    if (m_patientMissing || saving())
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
    store(m_editor.create({.patientId = m_patientId,
                           .patientName = m_patientName,
                           .diagnosis = m_diagnosis.trimmed(),
                           .medications = std::move(medications),
                           .notes = m_notes.trimmed()}));
}
