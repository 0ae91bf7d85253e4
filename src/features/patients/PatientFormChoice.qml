import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// A labelled drop-down of the patient form with its icon at the start. It shows
// `currentIndex` (-1: empty) and reports the option the user picks.
ColumnLayout {
    id: choice

    property string label
    property string iconName
    property var options: []
    property int currentIndex: -1

    signal picked(int index)

    spacing: 6

    Label {
        Layout.fillWidth: true
        text: choice.label
        elide: Text.ElideRight
        color: Theme.secondaryText
        font.pixelSize: 13
        font.weight: 600
    }

    ComboBox {
        id: box

        objectName: "choiceBox"
        Layout.fillWidth: true
        model: choice.options
        currentIndex: choice.currentIndex
        leftPadding: mirrored ? indicator.width + 8 : 46
        rightPadding: mirrored ? 46 : indicator.width + 8
        topInset: 0
        bottomInset: 0
        font.pixelSize: 14
        onActivated: index => choice.picked(index)

        // The stored texts read from the start side, each in its own direction ("AB-").
        contentItem: Label {
            text: "\u2068" + box.displayText + "\u2069"
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: Theme.mainText
            font: box.font
        }

        Icon {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            name: choice.iconName
            size: 20
            color: box.activeFocus ? Theme.primary : Theme.secondaryText
        }

        background: Rectangle {
            implicitHeight: 48
            radius: 12
            color: Theme.inputFill
            border.width: box.activeFocus ? 2 : 1
            border.color: box.activeFocus ? Theme.primary : Theme.outline
        }
    }
}
