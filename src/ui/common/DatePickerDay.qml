import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// One day cell of the date picker's month grid; blank outside the shown month. The
// keyboard stays on the grid, whose selected day is the one it moves.
AbstractButton {
    id: cell

    required property int index
    required property string day
    required property bool inMonth
    required property bool selectable
    required property bool selected
    required property bool today

    width: 46
    height: 42
    enabled: inMonth && selectable
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    // The blank cells around the month are no days to a screen reader.
    Accessible.ignored: !inMonth

    contentItem: PlainLabel {
        text: cell.inMonth ? cell.day : ""
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: cell.selected ? "white" : !cell.selectable ? Theme.faintText : cell.today ? Theme.brand : Theme.mainText
        opacity: cell.selectable ? 1 : 0.5
        font.pixelSize: 14 * Theme.textScale
        font.weight: cell.selected || cell.today ? 700 : 400
    }

    background: Rectangle {
        anchors.centerIn: parent
        width: 38
        height: 38
        radius: 19
        visible: cell.inMonth
        // A disabled control still follows the mouse in Qt 6: a day that cannot be
        // picked does not light.
        color: cell.selected ? Theme.brand
             : cell.hovered && cell.enabled ? Theme.withAlpha(Theme.brand, 0.08) : "transparent"
        border.width: cell.today && !cell.selected ? 1 : 0
        border.color: Theme.brand
    }
}
