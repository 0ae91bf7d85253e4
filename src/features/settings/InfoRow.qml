import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One read-only setting: its label above its icon and value ("-" when empty), with
// a faint lock at the end. It does not react to clicks.
Rectangle {
    id: row

    property string label
    property string iconName
    property string value

    implicitHeight: content.implicitHeight + 24
    color: Theme.innerTile
    border.width: 1
    border.color: Theme.cardBorder
    radius: 12

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 4

        PlainLabel {
            Layout.fillWidth: true
            text: row.label
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: Theme.secondaryText
            font.pixelSize: 12 * Theme.textScale
            font.weight: 600
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Icon {
                name: row.iconName
                size: 18
                color: Theme.brand
            }

            PlainLabel {
                objectName: "infoValue"
                Layout.fillWidth: true
                text: row.value === "" ? "-" : row.value
                // At the start side, next to its icon, in whichever script it is written.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: Theme.mainText
                font.pixelSize: 14 * Theme.textScale
                font.weight: 500
            }

            Icon {
                name: "lock"
                size: 14
                color: Theme.dark ? Qt.rgba(1, 1, 1, 0.24) : Qt.rgba(0, 0, 0, 0.12)
            }
        }
    }
}
