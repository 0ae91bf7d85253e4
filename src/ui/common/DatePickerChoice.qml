import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// A year or a month in the date picker's lists: filled when it is the shown one,
// ringed when the keyboard is on it, faint when it lies outside the limits.
AbstractButton {
    id: choice

    property bool chosen: false
    property bool keyboardCurrent: false

    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    contentItem: PlainLabel {
        text: choice.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: choice.chosen ? "white" : choice.enabled ? Theme.mainText : Theme.faintText
        font.pixelSize: 15 * Theme.textScale
        font.weight: choice.chosen ? 700 : 400
    }

    background: Rectangle {
        anchors.centerIn: parent
        width: parent.width - 8
        height: 36
        radius: 18
        color: choice.chosen ? Theme.brand : choice.hovered ? Theme.withAlpha(Theme.brand, 0.08) : "transparent"
        // The chosen one is filled already: a list opened by a click shows no ring.
        border.width: choice.keyboardCurrent && !choice.chosen ? 2 : 0
        border.color: Theme.brand
    }
}
