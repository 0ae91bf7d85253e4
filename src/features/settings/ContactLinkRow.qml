import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// A small clickable line of the support card that opens its link.
AbstractButton {
    id: row

    property string iconName
    property url link

    padding: 4
    hoverEnabled: true
    onClicked: UrlLauncher.open(link)

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Row {
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: row.iconName
            size: 16
            color: Theme.brand
        }

        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            // Laid out in the interface's direction, also for a label that mixes scripts.
            text: (I18n.arabic ? "\u200F" : "\u200E") + row.text
            color: Theme.mainText
            font.pixelSize: 13 * Theme.textScale
        }
    }

    background: Rectangle {
        radius: 8
        color: Theme.brand
        opacity: row.pressed ? 0.12 : row.hovered ? 0.06 : 0
    }
}
