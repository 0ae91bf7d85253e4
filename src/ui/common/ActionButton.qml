import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// A button in one of the three looks of the themes:
// Filled (white on `accent`), Outlined (`accent` text, thin border), Text (`accent` text only).
Button {
    id: control

    enum Look { Filled, Outlined, Text }

    property int look: ActionButton.Filled
    // Fill of a filled button; text colour of the other looks.
    property color accent: look === ActionButton.Filled ? Theme.brand : Theme.primary
    property color borderColor: Theme.outline
    property string iconName

    readonly property bool filled: look === ActionButton.Filled
    readonly property color labelColor: filled ? "white" : accent

    leftPadding: look === ActionButton.Text ? 16 : 24
    rightPadding: leftPadding
    topPadding: look === ActionButton.Text ? 10 : 14
    bottomPadding: topPadding
    leftInset: 0
    rightInset: 0
    topInset: 0
    bottomInset: 0
    spacing: 8
    opacity: enabled ? 1 : 0.38
    font.pixelSize: 14 * Theme.textScale
    font.weight: look === ActionButton.Text ? 500 : 600
    font.capitalization: Font.MixedCase
    hoverEnabled: true
    // Enter presses a focused button as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Row {
        spacing: control.spacing

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconName !== ""
            name: control.iconName
            size: 18
            color: control.labelColor
        }

        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.labelColor
        }
    }

    background: Rectangle {
        implicitHeight: 20
        radius: control.look === ActionButton.Text ? 10 : 12
        color: control.filled ? control.accent : "transparent"
        border.width: control.look === ActionButton.Outlined ? 1 : 0
        border.color: control.borderColor

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.labelColor
            opacity: control.pressed ? 0.12 : control.hovered ? 0.08 : 0
        }

        Ripple {
            anchors.fill: parent
            clipRadius: parent.radius
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus
            color: Theme.withAlpha(control.labelColor, 0.16)
        }

        FocusRing {
            shown: control.visualFocus
            radius: parent.radius + gap
        }
    }
}
