/*
 * Turns a database row into an appointment and back, checks status texts and derives the 12-hour
 * time label. Both directions share the column-name constants, so what one writes the other finds.
 * Reading fills in a missing duration or status, so writing such an appointment back stores the
 * defaults.
 */
#include "data/Appointment.h"

#include "data/RowReader.h"

namespace {

const QString kId = QStringLiteral("id");
const QString kPatientId = QStringLiteral("patient_id");
const QString kPatientName = QStringLiteral("patient_name");
const QString kDate = QStringLiteral("date");
const QString kTime = QStringLiteral("time");
const QString kDurationMinutes = QStringLiteral("duration_minutes");
const QString kType = QStringLiteral("type");
const QString kStatus = QStringLiteral("status");
const QString kNotes = QStringLiteral("notes");
const QString kCreatedAt = QStringLiteral("created_at");

} // namespace

Appointment Appointment::fromRow(const Row& row) {
    const RowReader reader(row, "Appointment");
    return Appointment({
        .id = reader.requiredText(kId),
        .patientId = reader.requiredText(kPatientId),
        .patientName = reader.optionalText(kPatientName),
        .date = reader.requiredText(kDate),
        .time = reader.requiredText(kTime),
        .durationMinutes = reader.integerOr(kDurationMinutes, 30),
        .type = reader.optionalText(kType),
        .status = reader.optionalText(kStatus).value_or(QStringLiteral("scheduled")),
        .notes = reader.optionalText(kNotes),
        .createdAt = reader.timestamp(kCreatedAt),
    });
}

Row Appointment::toRow() const {
    static const QStringList keys = {kId,   kPatientId, kPatientName, kDate,  kTime,
                                     kDurationMinutes, kType, kStatus, kNotes, kCreatedAt};
    // Values pair with `keys` by position, so a column added or moved in one list must be added or
    // moved in the other.
    return Row(keys, {m.id, m.patientId, Row::textOrNone(m.patientName), m.date, m.time, m.durationMinutes,
                      Row::textOrNone(m.type), m.status, Row::textOrNone(m.notes), m.createdAt.toText()});
}

bool Appointment::isKnownStatus(const QString& status) {
    static const QStringList statuses = {QStringLiteral("scheduled"), QStringLiteral("completed"),
                                         QStringLiteral("cancelled"), QStringLiteral("no_show")};
    return statuses.contains(status);
}

QString Appointment::timeLabelOf(const QString& time) {
    const qsizetype colon = time.indexOf(u':');
    if (colon < 0)
        return time;
    bool isNumber = false;
    // Only the text before the first colon is parsed: "09:05" gives 9, while ":30" has no hour and
    // comes back unchanged.
    const int hour = QStringView(time).left(colon).toInt(&isNumber);
    if (!isNumber)
        return time;
    const qsizetype nextColon = time.indexOf(u':', colon + 1);
    // Minutes stay text, which keeps their leading zero; a second colon ends them, so "13:05:30"
    // gives "05".
    const QStringView minutes = QStringView(time).mid(colon + 1, nextColon < 0 ? -1 : nextColon - colon - 1);
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    int shown = hour < 13 ? hour : hour - 12;
    if (shown == 0)
        shown = 12;
    return QStringLiteral("%1:%2 %3").arg(shown).arg(minutes).arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}
