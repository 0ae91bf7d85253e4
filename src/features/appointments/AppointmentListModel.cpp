/*
 * Serves the appointments on show to QML as named values. A view learns the names from roleNames()
 * and then asks data() for one value of one row at a time, so a new role needs an entry in both.
 * Missing optional fields are replaced here, and the label roles are worked out from the record at
 * each request.
 */
#include "features/appointments/AppointmentListModel.h"

#include "features/appointments/AppointmentEntry.h"
#include "ui/common/ShownText.h"

std::optional<int> AppointmentListModel::readRowOf(const QString& id) const {
    // A plain walk from row 0 that ends at the first row isRead() refuses, so a record behind such
    // a row is not found.
    for (int row = 0; isRead(row); ++row) {
        if (appointmentAt(row)->id() == id)
            return row;
    }
    return std::nullopt;
}

QVariant AppointmentListModel::data(const QModelIndex& index, int role) const {
    const Appointment* appointment = recordAt(index);
    // An index without a record gives an invalid QVariant, which QML sees as undefined.
    if (!appointment)
        return {};
    switch (role) {
    case PatientNameRole:
        // The same Arabic words in both languages.
        return ShownText::line(appointment->patientName().value_or(QStringLiteral("غير محدد")));
    case IdRole:
        return appointment->id();
    case DateRole:
        return ShownText::line(appointment->date());
    case TimeLabelRole:
        return ShownText::line(appointment->timeLabel());
    case DurationLabelRole:
        return QStringLiteral("%1m").arg(appointment->durationMinutes());
    case TypeRole:
        // Empty: no badge.
        return ShownText::line(appointment->type().value_or(QString()));
    case StatusRole:
        // The stored status, unchanged; StatusLabelRole gives the upper-case text.
        return appointment->status();
    case StatusLabelRole:
        return ShownText::line(appointment->status().toUpper());
    case NotesRole:
        return ShownText::block(appointment->notes().value_or(QString()));
    case EntryRole:
        return QVariant::fromValue(AppointmentEntry(*appointment));
    default:
        return {};
    }
}

QHash<int, QByteArray> AppointmentListModel::roleNames() const {
    return {
        {PatientNameRole, "patientName"}, {IdRole, "appointmentId"},     {DateRole, "date"},
        {TimeLabelRole, "timeLabel"},     {DurationLabelRole, "durationLabel"}, {TypeRole, "type"},
        {StatusRole, "status"},           {StatusLabelRole, "statusLabel"},     {NotesRole, "notes"},
        {EntryRole, "entry"},
    };
}
