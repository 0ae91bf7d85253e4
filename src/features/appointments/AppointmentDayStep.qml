import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// The previous-day or next-day button beside the book's date button; its arrow
// points to the side where that day lies in the interface's reading direction.
ToolButton {
    id: step

    property bool forward: true

    Accessible.name: text
    text: forward ? I18n.pick("اليوم التالي", "Next day") : I18n.pick("اليوم السابق", "Previous day")
    display: AbstractButton.IconOnly
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    ToolTip.visible: hovered || visualFocus
    ToolTip.delay: 500
    ToolTip.text: text

    contentItem: Icon {
        name: step.forward !== I18n.arabic ? "chevron_right" : "chevron_left"
        size: 24
        color: Theme.primary
    }

    FocusRing {
        shown: step.visualFocus
        gap: -2
        radius: width / 2
    }
}
