import QtQuick
import Tessaloran
import QtQuick.Controls

// A month arrow of the date picker.
ToolButton {
    id: arrow

    property string iconName

    opacity: enabled ? 1 : 0.3
    contentItem: Icon {
        name: arrow.iconName
        size: 24
        color: Theme.mainText
    }
}
