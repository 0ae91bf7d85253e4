/*
 * Turns the form's values into a Prescription and hands its row to the store, as an insert or an
 * update. Both paths share prescriptionOf() and pass the pending write to EditorWrite::run with
 * the texts for success and failure. They differ in the id and creation time: new ones for an
 * insert, the stored ones for an update.
 */
#include "features/prescriptions/PrescriptionEditor.h"

#include "core/AppError.h"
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
    // Two calls that both read microsecond 5000 give 5000 and 5001; a clock set back also
    // continues from the last time given.
    if (last.isValid() && now <= last)
        now = LocalTimestamp(last.date(), last.microsecondOfDay() + 1);
    last = now;
    return now;
}

Prescription prescriptionOf(const QString& id, PrescriptionEditor::Values values, const LocalTimestamp& created) {
    return Prescription({
        .id = id,
        .patientId = std::move(values.patientId),
        .patientName = std::move(values.patientName),
        .diagnosis = std::move(values.diagnosis),
        .medications = std::move(values.medications),
        .notes = std::move(values.notes),
        .createdAt = created,
    });
}

} // namespace

QCoro::Task<std::optional<QString>> PrescriptionEditor::create(Values values) const {
    const Prescription prescription = prescriptionOf(newRecordId(), std::move(values), nextCreationTime());
    return EditorWrite::run(m_store.prescriptions().insertPrescriptionRow(prescription.toRow()),
                            QStringLiteral("Prescription created successfully"),
                            QStringLiteral("Failed to create prescription: "));
}

// Not a coroutine itself: `stored` is read before the task is returned, so the caller need not
// keep it for the length of the write.
QCoro::Task<std::optional<QString>> PrescriptionEditor::update(const Prescription& stored, Values values) const {
    const Prescription edited = prescriptionOf(stored.id(), std::move(values), stored.createdAt());
    QFuture<int> updating = m_store.prescriptions().updatePrescriptionRow(edited.id(), edited.toRow()).then([](int changed) {
        // An update that matches no row is no error to the database, so it is thrown here and
        // reaches EditorWrite::run as a failed future.
        if (changed == 0)
            throw AppError(QStringLiteral("the prescription is no longer in the records"));
        return changed;
    });
    return EditorWrite::run(std::move(updating), QStringLiteral("Prescription updated successfully"),
                            QStringLiteral("Failed to update prescription: "));
}
