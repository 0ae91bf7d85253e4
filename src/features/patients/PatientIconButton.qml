import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// A round icon button of the patients screens, with a tooltip when given one.
ToolButton {
    id: button

    property string iconName
    property color iconColor: Theme.secondaryText
    property string toolTipText

    hoverEnabled: true
    // Enter presses the focused button as Space does, like the page's other buttons.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    ToolTip.visible: hovered && toolTipText !== ""
    ToolTip.text: toolTipText
    ToolTip.delay: 500

    contentItem: Icon {
        name: button.iconName
        size: 22
        color: button.iconColor
    }
}
