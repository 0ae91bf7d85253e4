#pragma once

#include "data/Appointment.h"
#include "ui/common/RecordListModel.h"

#include <QQmlEngine>

#include <optional>

// The appointments of the published state (see RecordListModel), with the texts a
// card shows.
class AppointmentListModel : public RecordListModel<Appointment> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppointmentsController")

public:
    enum Role {
        PatientNameRole = Qt::DisplayRole,
        IdRole = Qt::UserRole,
        DateRole,
        TimeLabelRole,
        DurationLabelRole,
        TypeRole,
        StatusRole,
        StatusLabelRole,
        NotesRole,
        // The AppointmentEntry, for the form and the delete confirmation.
        EntryRole,
    };

    using RecordListModel::RecordListModel;

    // The appointment of `row`, or none.
    const Appointment* appointmentAt(int row) const { return recordAt(index(row)); }
    // The row of appointment `id` among the rows read from the list's start; none when
    // they do not hold it. Asks for no page.
    std::optional<int> readRowOf(const QString& id) const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
