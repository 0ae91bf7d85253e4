import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// A tinted rounded button of the dashboard header: its colour at 10 % behind, the
// icon and the label in its colour.
AbstractButton {
    id: button

    property string iconName
    property color accent: Theme.brand

    implicitWidth: row.implicitWidth + 36
    implicitHeight: 46
    focusPolicy: Qt.StrongFocus

    background: Rectangle {
        radius: 12
        color: Theme.withAlpha(button.accent, button.down ? 0.2 : button.hovered ? 0.15 : 0.1)
        border.width: button.visualFocus ? 2 : 0
        border.color: button.accent
    }

    contentItem: Item {
        RowLayout {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Icon {
                name: button.iconName
                size: 20
                color: button.accent
            }

            PlainLabel {
                text: button.text
                color: button.accent
                font.pixelSize: 14 * Theme.textScale
                font.weight: 600
            }
        }
    }
}
