import QtQuick
import Tessaloran.Ui
// The ring around a control that the keyboard has reached (Tab, Shift+Tab), a little
// outside its edge, so it shows on filled and flat controls alike in both themes.
//   FocusRing { shown: control.visualFocus; radius: 12 }   placed in the control
Rectangle {
    property bool shown: false
    property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap
    visible: shown
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
}
