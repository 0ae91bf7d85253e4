import QtQuick
import Tessaloran.Ui
// A Material Icons glyph chosen by its ligature name, e.g. Icon { name: "people" }.
Text {
    property string name
    property bool filled: false
    property real size: 24

    width: size
    height: size
    text: name
    textFormat: Text.PlainText
    font.family: filled ? "Material Icons" : "Material Icons Outlined"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
