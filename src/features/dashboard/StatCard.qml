import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One counter of the dashboard on a diagonal two-colour gradient with a soft shadow
// of its first colour: an icon in a translucent box, a small trend mark, the value,
// the label and the subtitle. Fades in and rises from 15 % of its height over 500 ms
// (ease-out cubic), `position` × 100 ms after the page shows.
Item {
    id: card

    property int position: 0
    property string label
    property var value: 0
    property string subtitle
    property string iconName
    property color startColor
    property color endColor

    implicitHeight: column.implicitHeight + 44

    EntranceEffect {
        target: card
        duration: 500
        delay: card.position * 100
        slide: 0.15
        easing.type: Easing.OutCubic
    }

    SoftShadow {
        anchors.fill: parent
        radius: 20
        color: Theme.withAlpha(card.startColor, 0.3)
        blur: 16
        offsetY: 6
    }

    GradientBox {
        anchors.fill: parent
        radius: 20
        startColor: card.startColor
        endColor: card.endColor
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 22
        spacing: 6

        RowLayout {
            Layout.fillWidth: true

            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.2)

                Icon {
                    anchors.centerIn: parent
                    name: card.iconName
                    size: 24
                    color: "white"
                }
            }

            Item { Layout.fillWidth: true }

            Icon {
                name: "trending_up"
                size: 20
                color: Qt.rgba(1, 1, 1, 0.8)
            }
        }

        PlainLabel {
            objectName: "statValue"
            Layout.topMargin: 8
            text: String(card.value)
            color: "white"
            font.pixelSize: 32 * Theme.textScale
            font.weight: 800
        }

        PlainLabel {
            objectName: "statLabel"
            Layout.fillWidth: true
            text: card.label
            wrapMode: Text.Wrap
            color: "white"
            font.pixelSize: 15 * Theme.textScale
            font.weight: 600
        }

        PlainLabel {
            objectName: "statSubtitle"
            Layout.fillWidth: true
            text: card.subtitle
            wrapMode: Text.Wrap
            color: Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: 13 * Theme.textScale
        }

        // A card beside one whose label wrapped further keeps its texts at the top.
        Item { Layout.fillHeight: true }
    }
}
