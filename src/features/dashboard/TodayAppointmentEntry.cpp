#include "features/dashboard/TodayAppointmentEntry.h"

QString TodayAppointmentEntry::patientName() const {
    const QString name = m_appointment.patientName().value_or(QString());
    return name.isEmpty() ? QStringLiteral("مريض غير محدد") : name;
}

QString TodayAppointmentEntry::type() const {
    const QString type = m_appointment.type().value_or(QString());
    return type.isEmpty() ? QStringLiteral("كشف") : type;
}

QColor TodayAppointmentEntry::statusColor() const {
    // The status colours are the same in both themes.
    const QString& status = m_appointment.status();
    if (status == QLatin1String("completed"))
        return QColor(0x10, 0xB9, 0x81);
    if (status == QLatin1String("cancelled"))
        return QColor(0xEF, 0x44, 0x44);
    if (status == QLatin1String("no_show"))
        return QColor(0xF5, 0x9E, 0x0B);
    return QColor(0x3B, 0x82, 0xF6);
}
