import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// An entry of the appointment card's menu: a coloured icon before its label. A
// hidden entry takes no room in the menu.
MenuItem {
    id: entry

    property string iconName
    property color iconColor

    implicitHeight: 48
    height: visible ? implicitHeight : 0

    contentItem: RowLayout {
        spacing: 8

        Icon {
            name: entry.iconName
            size: 20
            color: entry.iconColor
        }

        PlainLabel {
            Layout.fillWidth: true
            text: entry.text
            color: Theme.mainText
            font.pixelSize: 14 * Theme.textScale
        }
    }
}
