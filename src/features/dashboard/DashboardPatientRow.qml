import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One of the newest patients: the initials in a round avatar, the name and below it
// the phone when there is one, and the age at the end. Not clickable.
RowLayout {
    id: row

    required property patientEntry patient

    spacing: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: patient.spokenSummary(I18n.arabic)

    Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: 20
        color: Theme.withAlpha(Theme.brand, 0.12)

        PlainLabel {
            anchors.centerIn: parent
            text: row.patient.initials
            color: Theme.brand
            font.pixelSize: 14 * Theme.textScale
            font.weight: 700
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        PlainLabel {
            objectName: "patientName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: row.patient.name
            elide: Text.ElideRight
            color: Theme.mainText
            font.pixelSize: 15 * Theme.textScale
            font.weight: 600
        }

        PlainLabel {
            Layout.fillWidth: true
            visible: row.patient.phone !== ""
            horizontalAlignment: Text.AlignLeft
            text: "\u2066" + row.patient.phone + "\u2069"
            elide: Text.ElideRight
            color: Theme.secondaryText
            font.pixelSize: 13 * Theme.textScale
        }
    }

    PlainLabel {
        visible: text !== ""
        text: row.patient.ageLabel
        color: Theme.secondaryText
        font.pixelSize: 13 * Theme.textScale
    }
}
