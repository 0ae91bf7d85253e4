#pragma once

#include "data/Appointment.h"
#include "ui/common/ShownText.h"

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
    // The status key ("no_show"), for Theme.statusColor.
    Q_PROPERTY(QString status READ status CONSTANT)
    // The status key upper-cased: SCHEDULED, NO_SHOW...
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    // Empty when none.
    Q_PROPERTY(QString notes READ notes CONSTANT)

public:
    TodayAppointmentEntry() = default;
    explicit TodayAppointmentEntry(Appointment appointment) : m_appointment(std::move(appointment)) {}

    QString patientName() const;
    QString timeLabel() const { return ShownText::line(m_appointment.timeLabel()); }
    QString type() const;
    QString status() const { return m_appointment.status(); }
    QString statusText() const { return ShownText::line(m_appointment.status().toUpper()); }
    QString notes() const { return ShownText::block(m_appointment.notes().value_or(QString()).trimmed()); }

    bool operator==(const TodayAppointmentEntry&) const = default;

private:
    Appointment m_appointment;
};
