#pragma once

#include "data/DatabaseService.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The booking form's write: stores the appointment through the clinic store (the pages
// follow its `changed`), says so on the message bar, and hands a failure back to the
// form ("Failed to schedule appointment: " and the reason).
class AppointmentEditor {
public:
    // The values of a new appointment as the form gives them.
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
    QCoro::Task<std::optional<QString>> schedule(NewAppointment values) const;

private:
    DatabaseService& m_store;
};
