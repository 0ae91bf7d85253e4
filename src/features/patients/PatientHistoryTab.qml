import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// A tab of the patient's chart; its label is plain text, as every text of the window.
TabButton {
    id: tab

    contentItem: PlainLabel {
        text: tab.text
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: tab.checked ? Theme.primary : Theme.secondaryText
        font.pixelSize: 14 * Theme.textScale
        font.weight: 600
    }
}
