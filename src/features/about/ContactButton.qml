import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// A small white pill on the developer card that opens a contact link.
AbstractButton {
    id: button

    property string iconName
    property url link

    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    hoverEnabled: true
    onClicked: UrlLauncher.open(link)

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Row {
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            filled: true
            size: 14
            color: "white"
        }

        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: "white"
            font.pixelSize: 12 * Theme.textScale
            font.weight: 500
        }
    }

    background: Rectangle {
        radius: 20
        color: Qt.rgba(1, 1, 1, button.pressed ? 0.3 : button.hovered ? 0.25 : 0.2)
    }
}
