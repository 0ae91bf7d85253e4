import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes

// One action of the backup page: an icon on a gradient tile, the title, the
// description and a full-width button that shows a turning ring while `busy`.
Rectangle {
    id: card

    property string iconName
    property color gradientStart
    property color gradientEnd
    property string title
    property string description
    property string buttonText
    property color buttonColor: Theme.brand
    property bool busy: false

    signal activated

    implicitHeight: content.implicitHeight + 56
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.cardBorder
    radius: 16

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 28
        spacing: 0

        // The gradient runs from the top-left to the bottom-right corner in both directions of writing.
        Shape {
            id: tile

            readonly property real size: 64
            readonly property real corner: 18

            Layout.alignment: Qt.AlignHCenter
            implicitWidth: size
            implicitHeight: size
            antialiasing: true
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: 0
                    y1: 0
                    x2: tile.size
                    y2: tile.size

                    GradientStop { position: 0; color: card.gradientStart }
                    GradientStop { position: 1; color: card.gradientEnd }
                }

                startX: tile.corner
                startY: 0
                PathLine { x: tile.size - tile.corner; y: 0 }
                PathArc { x: tile.size; y: tile.corner; radiusX: tile.corner; radiusY: tile.corner }
                PathLine { x: tile.size; y: tile.size - tile.corner }
                PathArc { x: tile.size - tile.corner; y: tile.size; radiusX: tile.corner; radiusY: tile.corner }
                PathLine { x: tile.corner; y: tile.size }
                PathArc { x: 0; y: tile.size - tile.corner; radiusX: tile.corner; radiusY: tile.corner }
                PathLine { x: 0; y: tile.corner }
                PathArc { x: tile.corner; y: 0; radiusX: tile.corner; radiusY: tile.corner }
            }

            Icon {
                anchors.centerIn: parent
                name: card.iconName
                filled: true
                size: 30
                color: "white"
            }
        }

        PlainLabel {
            Layout.topMargin: 20
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.title
            wrapMode: Text.Wrap
            color: Theme.mainText
            font.pixelSize: 18 * Theme.textScale
            font.weight: 700
        }

        PlainLabel {
            Layout.topMargin: 8
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.description
            wrapMode: Text.Wrap
            color: Theme.secondaryText
            font.pixelSize: 13 * Theme.textScale
        }

        // Keeps the buttons of two cards with descriptions of different length level.
        Item { Layout.fillHeight: true }

        ActionButton {
            id: button

            objectName: "cardButton"
            Layout.topMargin: 24
            Layout.fillWidth: true
            accent: card.buttonColor
            enabled: !card.busy
            // Dimmed only when disabled for another reason than its own flow.
            opacity: enabled || card.busy ? 1 : 0.38
            text: card.buttonText
            onClicked: card.activated()

            contentItem: Item {
                implicitWidth: label.implicitWidth
                implicitHeight: Math.max(label.implicitHeight, ring.implicitHeight)

                PlainLabel {
                    id: label

                    anchors.centerIn: parent
                    visible: !card.busy
                    text: button.text
                    font: button.font
                    color: "white"
                }

                Spinner {
                    id: ring

                    objectName: "busyRing"
                    anchors.centerIn: parent
                    visible: card.busy
                    size: 20
                    strokeWidth: 2
                    color: "white"
                }
            }
        }
    }
}
