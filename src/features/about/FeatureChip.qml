import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// One of the feature names listed on the about page.
PlainLabel {
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    color: Theme.brand
    font.pixelSize: 11 * Theme.textScale
    font.weight: 500

    background: Rectangle {
        radius: 20
        color: Theme.withAlpha(Theme.brand, 0.08)
    }
}
