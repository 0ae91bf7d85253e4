import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// A labelled one-line text field with its icon at the start, in the filled look of
// the forms.
ColumnLayout {
    id: field

    property string label
    property string iconName
    property alias text: input.text

    spacing: 6

    Label {
        text: field.label
        color: Theme.secondaryText
        font.pixelSize: 13
        font.weight: 600
    }

    TextField {
        id: input

        Layout.fillWidth: true
        // The icon sits at the start side, whichever side that is.
        leftPadding: I18n.arabic ? 16 : 46
        rightPadding: I18n.arabic ? 46 : 16
        topPadding: 14
        bottomPadding: 14
        // From the start side, whichever script is typed.
        horizontalAlignment: TextInput.AlignLeft
        color: Theme.mainText
        selectByMouse: true
        font.pixelSize: 14

        Icon {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: field.iconName
            size: 18
            color: input.activeFocus ? Theme.primary : Theme.secondaryText
        }

        background: Rectangle {
            implicitHeight: 48
            radius: 12
            color: Theme.inputFill
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.primary : Theme.outline
        }
    }
}
