import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material.impl

// One page of the sidebar: its icon and label; the selected entry is tinted, bold,
// filled and marked with a dot at the end of the row. An amber dot on the icon
// asks for attention.
AbstractButton {
    id: entry

    property string iconName
    property bool selected: false
    // Something on the page needs the user (an overdue backup): a small amber dot on the icon.
    property bool attention: false

    readonly property color accent: "#4DA3FF"

    leftPadding: 14
    rightPadding: 14
    topPadding: 12
    bottomPadding: 12
    hoverEnabled: true
    // Enter opens the focused entry's page as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: RowLayout {
        spacing: 12

        Icon {
            name: entry.iconName
            filled: entry.selected
            size: 20
            color: entry.selected ? entry.accent : Theme.faintText

            Rectangle {
                objectName: "attentionDot"
                visible: entry.attention
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: -2
                anchors.rightMargin: -3
                width: 9
                height: 9
                radius: 4.5
                color: Theme.warning
                border.width: 1.5
                border.color: Theme.navigationBackground
            }
        }

        PlainLabel {
            Layout.fillWidth: true
            text: entry.text
            elide: Text.ElideRight
            color: entry.selected ? "white" : Theme.faintText
            font.pixelSize: 14 * Theme.textScale
            font.weight: entry.selected ? 600 : 400
        }

        Rectangle {
            visible: entry.selected
            width: 6
            height: 6
            radius: 3
            color: entry.accent
        }
    }

    background: Rectangle {
        radius: 12
        color: entry.selected ? Theme.withAlpha(Theme.brand, 0.15)
                              : entry.hovered ? "#162236" : "transparent"
        border.width: entry.selected ? 1 : 0
        border.color: Theme.withAlpha(Theme.brand, 0.3)

        Ripple {
            anchors.fill: parent
            clipRadius: 12
            anchor: entry
            pressed: entry.pressed
            active: entry.down
            color: Theme.withAlpha(Theme.brand, 0.15)
        }

        // Inside the 4 px between entries, so the list's edge does not cut it.
        FocusRing {
            objectName: "sidebarFocusRing"
            shown: entry.visualFocus
            gap: 2
            radius: parent.radius + gap
            border.color: entry.accent
        }
    }
}
