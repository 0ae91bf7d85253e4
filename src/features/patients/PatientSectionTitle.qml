import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// The title of a group of fields in the patient form and the details view.
PlainLabel {
    color: Theme.brand
    font.pixelSize: 14 * Theme.textScale
    font.weight: 700
    font.letterSpacing: 0.5
}
