import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One share of the month's appointments: the rate in large figures, the counts it
// comes from ("2 / 5 موعد") at the other end, and a bar filled by it.
SectionCard {
    id: card

    // "40.0%".
    property string rate
    property var part: 0
    property var total: 0
    // 0 to 1.
    property real fraction: 0
    property color accent: Theme.success

    Accessible.name: title + " " + rate

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        PlainLabel {
            objectName: "rateValue"
            text: card.rate
            color: Theme.mainText
            font.pixelSize: 32 * Theme.textScale
            font.weight: 800
        }

        Item { Layout.fillWidth: true }

        PlainLabel {
            objectName: "rateCounts"
            // An Arabic phrase in both languages: read right to left.
            text: "\u2067" + card.part + " / " + card.total + " موعد\u2069"
            color: Theme.secondaryText
            font.pixelSize: 15 * Theme.textScale
        }
    }

    Rectangle {
        objectName: "rateBar"
        Layout.topMargin: 12
        Layout.fillWidth: true
        implicitHeight: 12
        radius: 6
        color: Theme.innerTile

        Rectangle {
            objectName: "rateFill"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: parent.width * card.fraction
            radius: 6
            color: card.accent
        }
    }
}
