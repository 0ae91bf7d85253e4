#pragma once

#include "data/Appointment.h"
#include "data/DatabaseService.h"
#include "data/RecordId.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The booking form's writes: a new appointment, or the booking of one changed, stored
// through the clinic store (the pages follow its `changed`), said on the message bar,
// and a failure handed back to the form ("Failed to schedule appointment: " and the reason).
class AppointmentEditor {
public:
    // The values of an appointment as the form gives them.
    struct NewAppointment {
        QString date;
        qint64 durationMinutes = 30;
        QString notes;
        QString patientId;
        std::optional<QString> patientName;
        QString time;
        std::optional<QString> type;
    };

    explicit AppointmentEditor(DatabaseService& store) : m_store(store) {}

    // None once stored; otherwise why not. A new appointment is "scheduled".
    QCoro::Task<std::optional<QString>> schedule(NewAppointment values, QString id = newRecordId()) const;
    // Rewrites the patient, day, time, duration, type and notes of `stored`; its status
    // and creation time stay. One deleted meanwhile is a failure.
    QCoro::Task<std::optional<QString>> update(const Appointment& stored, NewAppointment values) const;
    // The first scheduled appointment but `exceptId` that `values` would overlap, or none.
    // A book that cannot be read fails: the write would wait for it again.
    QCoro::Task<std::optional<Appointment>> findOverlap(NewAppointment values, QString exceptId) const;

    // What a failure of each write starts with, before the reason.
    static QString scheduleFailurePrefix() { return QStringLiteral("Failed to schedule appointment: "); }
    static QString updateFailurePrefix();

private:
    DatabaseService& m_store;
};
