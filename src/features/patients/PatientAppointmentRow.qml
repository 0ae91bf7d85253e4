import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One appointment of a patient's chart: the date and time, the type, the status in its
// colour, and the notes below.
Rectangle {
    id: row

    required property string date
    required property string timeLabel
    required property string type
    required property string status
    required property string statusLabel
    required property string notes

    readonly property color statusColor: Theme.statusColor(status)

    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.ListItem
    Accessible.name: I18n.spoken([date, timeLabel, type, statusLabel])
    radius: 12
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.cardBorder

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Icon {
                name: "event"
                size: 16
                color: Theme.secondaryText
            }

            PlainLabel {
                objectName: "appointmentWhen"
                // Date and time read left to right in both languages.
                text: "\u2066" + row.date + "  " + row.timeLabel + "\u2069"
                color: Theme.mainText
                font.pixelSize: 14 * Theme.textScale
                font.weight: 600
            }

            PlainLabel {
                objectName: "appointmentType"
                Layout.fillWidth: true
                visible: row.type !== ""
                text: row.type
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: Theme.primary
                font.pixelSize: 12 * Theme.textScale
            }

            Item {
                Layout.fillWidth: true
                visible: row.type === ""
            }

            Rectangle {
                implicitWidth: statusText.implicitWidth + 16
                implicitHeight: statusText.implicitHeight + 6
                radius: 6
                color: Theme.withAlpha(row.statusColor, 0.1)

                PlainLabel {
                    id: statusText

                    objectName: "appointmentStatus"
                    anchors.centerIn: parent
                    text: row.statusLabel
                    color: row.statusColor
                    font.pixelSize: 11 * Theme.textScale
                    font.weight: 600
                }
            }
        }

        PlainLabel {
            objectName: "appointmentNotes"
            Layout.fillWidth: true
            visible: row.notes !== ""
            text: row.notes
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.secondaryText
            font.pixelSize: 13 * Theme.textScale
        }
    }
}
