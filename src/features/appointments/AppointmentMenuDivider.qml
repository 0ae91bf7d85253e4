import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// A line between groups of the appointment card's menu, in the theme's outline colour
// (the style's own separator drew nothing on the menu's surface).
MenuSeparator {
    topPadding: 8
    bottomPadding: 7

    contentItem: Rectangle {
        implicitWidth: 200
        implicitHeight: 1
        color: Theme.outline
    }
}
