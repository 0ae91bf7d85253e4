import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One of today's appointments: a bar in the status colour, the patient and below it
// the time and the type, and a chip with the status at the end; its notes show on
// hover. Not clickable.
RowLayout {
    id: row

    required property todayAppointmentEntry appointment
    readonly property color statusColor: Theme.statusColor(appointment.status)

    spacing: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: I18n.spoken([appointment.patientName, appointment.timeLabel, appointment.type, appointment.statusText])

    Rectangle {
        objectName: "statusBar"
        implicitWidth: 4
        implicitHeight: 40
        radius: 2
        color: row.statusColor
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        PlainLabel {
            objectName: "appointmentPatient"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: row.appointment.patientName
            elide: Text.ElideRight
            color: Theme.mainText
            font.pixelSize: 15 * Theme.textScale
            font.weight: 600
        }

        PlainLabel {
            objectName: "appointmentTimeAndType"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            // Both values isolated and the line set in the interface's direction: an Arabic
            // type no longer makes an English line start with it.
            text: (I18n.arabic ? "\u200F" : "\u200E") + "\u2068" + row.appointment.timeLabel + "\u2069 · \u2068"
                  + row.appointment.type + "\u2069"
            elide: Text.ElideRight
            color: Theme.secondaryText
            font.pixelSize: 13 * Theme.textScale
        }
    }

    HoverHandler {
        id: hover
    }

    AppointmentNotesToolTip {
        objectName: "notesToolTip"
        notes: row.appointment.notes
        visible: hover.hovered && notes !== ""
        delay: 400
    }

    Rectangle {
        objectName: "statusChip"
        implicitWidth: chipText.implicitWidth + 20
        implicitHeight: chipText.implicitHeight + 8
        radius: 8
        color: Theme.withAlpha(row.statusColor, 0.1)

        PlainLabel {
            id: chipText

            objectName: "statusChipText"
            anchors.centerIn: parent
            text: row.appointment.statusText
            color: row.statusColor
            font.pixelSize: 11 * Theme.textScale
            font.weight: 700
        }
    }
}
