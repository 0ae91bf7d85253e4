import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// A month arrow of the date picker; reached by Tab, a click leaves the keyboard on the days.
ToolButton {
    id: arrow

    property string iconName

    focusPolicy: Qt.TabFocus
    // Enter turns the month as Space does, rather than confirming the picker.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    opacity: enabled ? 1 : 0.3
    contentItem: Icon {
        name: arrow.iconName
        size: 24
        color: Theme.mainText
    }

    FocusRing {
        shown: arrow.visualFocus
        gap: -2
        radius: width / 2
    }
}
