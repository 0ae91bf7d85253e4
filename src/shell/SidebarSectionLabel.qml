import QtQuick
import Tessaloran
import QtQuick.Controls

// The small capital heading of a group of sidebar entries.
PlainLabel {
    color: Theme.faintText
    font.pixelSize: 10 * Theme.textScale
    font.weight: 700
    // Spacing would pull the joined Arabic letters apart.
    font.letterSpacing: I18n.arabic ? 0 : 1.0
}
