import QtQuick
import Tessaloran

// The application's emblem: a white hospital sign on a brand-gradient tile, with an
// optional glow of the brand colour beneath it.
Item {
    id: tile

    property real size: 44
    property real radius: 14
    property real iconSize: 22
    property real shadowOpacity: 0
    property real shadowBlur: 0
    property real shadowOffsetY: 0

    implicitWidth: size
    implicitHeight: size

    SoftShadow {
        anchors.fill: parent
        visible: tile.shadowOpacity > 0
        radius: tile.radius
        color: Theme.withAlpha(Theme.brand, tile.shadowOpacity)
        blur: tile.shadowBlur
        offsetY: tile.shadowOffsetY
    }

    GradientBox {
        anchors.fill: parent
        radius: tile.radius

        Icon {
            anchors.centerIn: parent
            name: "local_hospital"
            filled: true
            size: tile.iconSize
            color: "white"
        }
    }
}
