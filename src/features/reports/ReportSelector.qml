import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// A drop-down of the reports header (month or year) in the look of the form fields.
ComboBox {
    id: box

    // What is chosen: the month or the year, read before the value.
    required property string label

    implicitHeight: 44
    Accessible.name: I18n.spoken([label, displayText])
    topInset: 0
    bottomInset: 0
    font.pixelSize: 14 * Theme.textScale

    contentItem: PlainLabel {
        leftPadding: box.mirrored ? 0 : 14
        rightPadding: box.mirrored ? 14 : 0
        text: box.displayText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Theme.mainText
        font: box.font
    }

    background: Rectangle {
        radius: 12
        color: Theme.inputFill
        border.width: box.activeFocus ? 2 : 1
        border.color: box.activeFocus ? Theme.primary : Theme.outline
    }
}
