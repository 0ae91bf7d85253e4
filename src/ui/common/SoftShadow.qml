import QtQuick
import Tessaloran

// The blurred shadow of a rounded box: put it behind the box, filling the box's
// area (anchors.fill: box); it paints beyond that area by its blur and offset.
Item {
    id: shadow

    property real radius: 0
    property color color: Qt.rgba(0, 0, 0, 0.2)
    property real blur: 16
    property real offsetY: 0

    Canvas {
        // Painted shapes are drawn this far outside the canvas so that only their
        // shadow, shifted back by the same distance, lands on it.
        readonly property real away: 10000
        readonly property real reach: shadow.blur + Math.abs(shadow.offsetY)

        anchors.fill: parent
        anchors.margins: -reach
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.shadowColor = shadow.color
            context.shadowBlur = shadow.blur
            context.shadowOffsetX = away
            context.shadowOffsetY = shadow.offsetY
            context.fillStyle = "black"
            context.beginPath()
            context.roundedRect(reach - away, reach, shadow.width, shadow.height, shadow.radius, shadow.radius)
            context.fill()
        }
    }
}
