#pragma once

#include "data/Appointment.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

// One of today's appointments as the dashboard lists it.
class TodayAppointmentEntry {
    Q_GADGET
    QML_VALUE_TYPE(todayAppointmentEntry)

    // The patient's name, or "مريض غير محدد" in both languages when none.
    Q_PROPERTY(QString patientName READ patientName CONSTANT)
    Q_PROPERTY(QString timeLabel READ timeLabel CONSTANT)
    // The type of visit, or "كشف" in both languages when none.
    Q_PROPERTY(QString type READ type CONSTANT)
    // The status key upper-cased: SCHEDULED, NO_SHOW...
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    // Green completed, red cancelled, amber no-show, blue any other status.
    Q_PROPERTY(QColor statusColor READ statusColor CONSTANT)

public:
    TodayAppointmentEntry() = default;
    explicit TodayAppointmentEntry(Appointment appointment) : m_appointment(std::move(appointment)) {}

    QString patientName() const;
    QString timeLabel() const { return m_appointment.timeLabel(); }
    QString type() const;
    QString statusText() const { return m_appointment.status().toUpper(); }
    QColor statusColor() const;

    bool operator==(const TodayAppointmentEntry&) const = default;

private:
    Appointment m_appointment;
};
