import QtQuick
import Tessaloran.Ui
// A rounded box filled with a two-colour gradient (the brand's unless given), from
// its top-left to its bottom-right corner in both directions of writing. Children
// sit on top of it.
Item {
    id: box

    property real radius: 0
    property color startColor: Theme.brand
    property color endColor: Theme.brandGradientEnd
    default property alias content: contentArea.data

    Canvas {
        id: canvas

        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        Connections {
            target: box
            function onStartColorChanged() { canvas.requestPaint() }
            function onEndColorChanged() { canvas.requestPaint() }
        }
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const fill = context.createLinearGradient(0, 0, width, height)
            fill.addColorStop(0, box.startColor)
            fill.addColorStop(1, box.endColor)
            context.fillStyle = fill
            context.beginPath()
            context.roundedRect(0, 0, width, height, box.radius, box.radius)
            context.fill()
        }
    }

    Item {
        id: contentArea

        anchors.fill: parent
    }
}
