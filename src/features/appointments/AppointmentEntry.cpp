/*
 * Builds the delete confirmation's question in Arabic or English from the appointment's patient
 * name, date and time label.
 */
#include "features/appointments/AppointmentEntry.h"

#include "ui/common/ShownText.h"

QString AppointmentEntry::deleteQuestion(bool arabic) const {
    // Each value isolated, so a name in the other script keeps the sentence's order.
    const auto isolated = [](const QString& text) { return QChar(0x2068) + ShownText::line(text) + QChar(0x2069); };
    const QString name = isolated(m_appointment.patientName().value_or(QStringLiteral("غير محدد")));
    const QString day = isolated(m_appointment.date());
    const QString time = isolated(m_appointment.timeLabel());
    // One arg() call with three values fills the places in a single pass, so a name containing
    // "%2" stays as it is.
    return arabic ? QStringLiteral("هل تريد حذف موعد \"%1\" يوم %2 الساعة %3؟ لا يمكن التراجع عن الحذف.").arg(name, day, time)
                  : QStringLiteral("Delete the appointment of \"%1\" on %2 at %3? This cannot be undone.").arg(name, day, time);
}
