import QtQuick
import Tessaloran.Ui
// The application's icon, with an optional glow of the brand colour beneath it.
Item {
    id: tile

    property real size: 44
    property real shadowOpacity: 0
    property real shadowBlur: 0
    property real shadowOffsetY: 0

    implicitWidth: size
    implicitHeight: size

    SoftShadow {
        anchors.fill: parent
        visible: tile.shadowOpacity > 0
        // The icon's corner: 60 of its 256 units.
        radius: tile.size * 60 / 256
        color: Theme.withAlpha(Theme.brand, tile.shadowOpacity)
        blur: tile.shadowBlur
        offsetY: tile.shadowOffsetY
    }

    Image {
        anchors.fill: parent
        source: BuildInfo.appIconUrl
        fillMode: Image.PreserveAspectFit
        // Drawn smaller than its 256 px rendering: mipmaps keep the cross sharp.
        mipmap: true
        smooth: true
    }
}
