import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One count of the monthly report: an icon in a box tinted with the tile's colour,
// the count in large bold figures and its label. Fades in and rises from 10 % of
// its height below its place over 400 ms.
Rectangle {
    id: tile

    property string label
    property var value: 0
    property string iconName
    property color accent: Theme.brand

    implicitWidth: 200
    implicitHeight: column.implicitHeight + 40
    radius: 16
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.cardBorder

    EntranceEffect {
        target: tile
        duration: 400
        slide: 0.1
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 12
            color: Theme.withAlpha(tile.accent, 0.1)

            Icon {
                anchors.centerIn: parent
                name: tile.iconName
                size: 24
                color: tile.accent
            }
        }

        PlainLabel {
            objectName: "tileValue"
            Layout.fillWidth: true
            text: String(tile.value)
            color: Theme.mainText
            font.pixelSize: 30 * Theme.textScale
            font.weight: 800
        }

        PlainLabel {
            objectName: "tileLabel"
            Layout.fillWidth: true
            // Arabic in both languages, at the start side of the interface.
            horizontalAlignment: Text.AlignLeft
            text: tile.label
            elide: Text.ElideRight
            color: Theme.secondaryText
            font.pixelSize: 14 * Theme.textScale
        }
    }
}
