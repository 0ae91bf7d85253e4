#include "features/appointments/AppointmentEditor.h"

#include "data/Appointment.h"
#include "data/Clock.h"
#include "data/RecordId.h"
#include "ui/common/EditorWrite.h"

QCoro::Task<std::optional<QString>> AppointmentEditor::schedule(NewAppointment values) const {
    const Appointment appointment({
        .id = newRecordId(),
        .patientId = values.patientId,
        .patientName = values.patientName,
        .date = values.date,
        .time = values.time,
        .durationMinutes = values.durationMinutes,
        .type = values.type,
        .status = QStringLiteral("scheduled"),
        .notes = values.notes,
        .createdAt = Clock::nowTimestamp(),
    });
    return EditorWrite::run(m_store.appointments().insertAppointmentRow(appointment.toRow()),
                            QStringLiteral("Appointment scheduled"), QStringLiteral("Failed to schedule appointment: "));
}
