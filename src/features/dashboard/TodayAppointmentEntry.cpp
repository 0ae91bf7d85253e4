/*
 * Puts a fixed Arabic text where the patient's name or the visit type is missing or empty; other
 * values go through ShownText::line.
 */
#include "features/dashboard/TodayAppointmentEntry.h"

QString TodayAppointmentEntry::patientName() const {
    const QString name = m_appointment.patientName().value_or(QString());
    return name.isEmpty() ? QStringLiteral("مريض غير محدد") : ShownText::line(name);
}

QString TodayAppointmentEntry::type() const {
    const QString type = m_appointment.type().value_or(QString());
    return type.isEmpty() ? QStringLiteral("كشف") : ShownText::line(type);
}
