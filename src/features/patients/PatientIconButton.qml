import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// A round icon button of the patients screens. Its tooltip is the name a screen
// reader says for it, so every button has one.
ToolButton {
    id: button

    property string iconName
    property color iconColor: Theme.secondaryText
    required property string toolTipText

    hoverEnabled: true
    Accessible.name: toolTipText
    // Enter presses the focused button as Space does, like the page's other buttons.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    ToolTip.visible: hovered
    ToolTip.text: toolTipText
    ToolTip.delay: 500

    contentItem: Icon {
        name: button.iconName
        size: 22
        color: button.iconColor
    }
}
