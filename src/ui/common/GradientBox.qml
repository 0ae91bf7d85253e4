import QtQuick
import Tessaloran

// A rounded box filled with the brand gradient, from its top-left to its
// bottom-right corner in both directions of writing. Children sit on top of it.
Item {
    id: box

    property real radius: 0
    default property alias content: contentArea.data

    Canvas {
        id: canvas

        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const fill = context.createLinearGradient(0, 0, width, height)
            fill.addColorStop(0, Theme.brand)
            fill.addColorStop(1, Theme.brandGradientEnd)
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
