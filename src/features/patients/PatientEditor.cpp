#include "features/patients/PatientEditor.h"

#include "data/Clock.h"
#include "data/PatientSearch.h"
#include "data/RecordId.h"
#include "ui/common/EditorWrite.h"

namespace {

// A name as the search reads it, whatever the spaces between its words.
QString nameKey(QStringView name) { return PatientSearch::fold(name).simplified(); }

// Every field anew rather than a copy with changes: a cleared choice is none.
Patient patientOf(const QString& id, const PatientEditor::Values& values, const LocalTimestamp& created,
                  const LocalTimestamp& updated) {
    return Patient({
        .id = id,
        .name = values.name,
        .phone = values.phone,
        .email = values.email,
        .dateOfBirth = values.dateOfBirth,
        .gender = values.gender,
        .bloodType = values.bloodType,
        .address = values.address,
        .medicalHistory = values.medicalHistory,
        .allergies = values.allergies,
        .notes = values.notes,
        .createdAt = created,
        .updatedAt = updated,
    });
}

} // namespace

QCoro::Task<std::optional<QString>> PatientEditor::add(Values values) const {
    const LocalTimestamp now = Clock::nowTimestamp();
    return EditorWrite::run(m_store.patients().insertPatientRow(patientOf(newRecordId(), values, now, now).toRow()),
                            QStringLiteral("Patient added successfully"), QStringLiteral("Failed to add patient: "));
}

QCoro::Task<std::optional<QString>> PatientEditor::update(const Patient& stored, Values values) const {
    const Patient edited = patientOf(stored.id(), values, stored.createdAt(), Clock::nowTimestamp());
    return EditorWrite::run(m_store.patients().updatePatientRow(edited.id(), edited.toRow()),
                            QStringLiteral("Patient updated successfully"), QStringLiteral("Failed to update patient: "));
}

QCoro::Task<std::optional<Patient>> PatientEditor::findDuplicate(QString name, QString phone) const {
    // The search for the name finds every patient of that name, and a few more that
    // the exact comparison leaves out.
    QFuture<Records<Patient>> reading = m_store.patients().queryPatients(name);
    const Records<Patient> found = co_await reading;
    const QString key = nameKey(name);
    const QString digits = PatientSearch::digits(phone);
    for (const Patient& patient : found.list) {
        if (nameKey(patient.name()) == key && PatientSearch::digits(patient.phone().value_or(QString())) == digits)
            co_return patient;
    }
    co_return std::nullopt;
}
