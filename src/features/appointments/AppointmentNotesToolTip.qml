import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// An appointment's whole notes over its card or its dashboard line, as plain text on
// the theme's surface (the style's tooltip reads markup and keeps its own colours).
ToolTip {
    id: tip

    property string notes

    width: Math.min(implicitWidth, 420)
    padding: 10

    contentItem: PlainLabel {
        text: tip.notes
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: Theme.mainText
        font.pixelSize: 13 * Theme.textScale
    }

    background: Rectangle {
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: Theme.outline
    }
}
