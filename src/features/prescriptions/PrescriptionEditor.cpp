#include "features/prescriptions/PrescriptionEditor.h"

#include "data/Clock.h"
#include "data/Prescription.h"
#include "data/RecordId.h"
#include "ui/common/EditorWrite.h"

namespace {

// The current time, after every creation time given before: two prescriptions
// written within one millisecond (the clock's step) still come back newest first.
LocalTimestamp nextCreationTime() {
    static LocalTimestamp last;
    LocalTimestamp now = Clock::nowTimestamp();
    if (last.isValid() && now <= last)
        now = LocalTimestamp(last.date(), last.microsecondOfDay() + 1);
    last = now;
    return now;
}

} // namespace

QCoro::Task<std::optional<QString>> PrescriptionEditor::create(NewPrescription values) const {
    const Prescription prescription({
        .id = newRecordId(),
        .patientId = std::move(values.patientId),
        .patientName = std::move(values.patientName),
        .diagnosis = std::move(values.diagnosis),
        .medications = std::move(values.medications),
        .notes = std::move(values.notes),
        .createdAt = nextCreationTime(),
    });
    return EditorWrite::run(m_store.prescriptions().insertPrescriptionRow(prescription.toRow()),
                            QStringLiteral("Prescription created successfully"),
                            QStringLiteral("Failed to create prescription: "));
}
