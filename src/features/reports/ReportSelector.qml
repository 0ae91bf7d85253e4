import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// A drop-down of the reports header (month or year) in the look of the form fields.
ComboBox {
    id: box

    implicitHeight: 44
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
