/*
 * Builds the stored shape of a booking and hands each write to EditorWrite::run with its success
 * message and failure prefix. schedule() inserts a full row, while update() writes some columns of
 * an existing one. findOverlap() only reads, and nothing here makes a write depend on it: the
 * caller has to ask first.
 */
#include "features/appointments/AppointmentEditor.h"

#include "core/AppError.h"
#include "data/Clock.h"
#include "i18n/Language.h"
#include "ui/common/EditorWrite.h"

QCoro::Task<std::optional<QString>> AppointmentEditor::schedule(NewAppointment values, QString id) const {
    const Appointment appointment({
        .id = id,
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
    // Not a coroutine itself: the row is built and the insert requested before the task is
    // returned.
    return EditorWrite::run(m_store.appointments().insertAppointmentRow(appointment.toRow()),
                            QStringLiteral("Appointment scheduled"), scheduleFailurePrefix());
}

QCoro::Task<std::optional<QString>> AppointmentEditor::update(const Appointment& stored, NewAppointment values) const {
    // Only the booking's columns: the status and creation time are not written at all.
    const Row booking{
        {QStringLiteral("patient_id"), values.patientId},
        {QStringLiteral("patient_name"), Row::textOrNone(values.patientName)},
        {QStringLiteral("date"), values.date},
        {QStringLiteral("time"), values.time},
        {QStringLiteral("duration_minutes"), values.durationMinutes},
        {QStringLiteral("type"), Row::textOrNone(values.type)},
        {QStringLiteral("notes"), values.notes},
    };
    // An update that matches no row is no SQL error, so a booking deleted meanwhile would
    // otherwise be reported as updated. Throwing in the continuation makes the future fail
    // instead.
    QFuture<int> updating = m_store.appointments().updateAppointmentRow(stored.id(), booking).then([](int changed) {
        if (changed == 0)
            throw AppError(Language::pickText(QStringLiteral("لم يعد الموعد في السجلات"),
                                              QStringLiteral("the appointment is no longer in the records")));
        return changed;
    });
    return EditorWrite::run(std::move(updating), Language::pickText(QStringLiteral("تم تحديث الموعد"),
                                                                    QStringLiteral("Appointment updated")),
                            updateFailurePrefix());
}

QString AppointmentEditor::updateFailurePrefix() {
    return Language::pickText(QStringLiteral("تعذر تحديث الموعد: "), QStringLiteral("Failed to update appointment: "));
}

// The parameters are taken by value because the coroutine outlives the call: its own copies remain
// valid while the read is awaited.
QCoro::Task<std::optional<Appointment>> AppointmentEditor::findOverlap(NewAppointment values, QString exceptId) const {
    QFuture<Records<Appointment>> reading =
        m_store.appointments().queryOverlapping(values.date, values.time, int(values.durationMinutes), exceptId);
    const Records<Appointment> found = co_await std::move(reading);
    if (found.list.isEmpty())
        co_return std::nullopt;
    co_return found.list.constFirst();
}
