import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// The title at the top of a page.
PlainLabel {
    color: Theme.mainText
    font.pixelSize: 26 * Theme.textScale
    font.weight: 800
}
