import QtQuick
import Tessaloran.Ui
// The blurred shadow of a rounded box: put it behind the box, filling the box's
// area (anchors.fill: box); it paints beyond that area by its blur and offset.
Item {
    id: shadow

    property real radius: 0
    property color color: Qt.rgba(0, 0, 0, 0.2)
    property real blur: 16
    property real offsetY: 0

    Canvas {
        // Painted at a quarter of the size and stretched back: a blur looks the same,
        // and costs a sixteenth (a full-size blur behind a dialog took seconds).
        readonly property real detail: 0.25
        // Painted shapes are drawn this far outside the canvas so that only their
        // shadow, shifted back by the same distance, lands on it.
        readonly property real away: 10000
        readonly property real reach: shadow.blur + Math.abs(shadow.offsetY)

        x: -reach
        y: -reach
        width: Math.ceil((shadow.width + 2 * reach) * detail)
        height: Math.ceil((shadow.height + 2 * reach) * detail)
        scale: 1 / detail
        transformOrigin: Item.TopLeft
        smooth: true
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.shadowColor = shadow.color
            context.shadowBlur = shadow.blur * detail
            context.shadowOffsetX = away * detail
            context.shadowOffsetY = shadow.offsetY * detail
            context.fillStyle = "black"
            context.beginPath()
            context.roundedRect((reach - away) * detail, reach * detail, shadow.width * detail,
                                shadow.height * detail, shadow.radius * detail, shadow.radius * detail)
            context.fill()
        }
    }
}
