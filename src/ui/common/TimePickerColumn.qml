import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// One column of the time picker: the value between an up and a down arrow. Up and
// Down keys, the arrows and the mouse wheel step it; Tab reaches it.
FocusScope {
    id: column

    property string text
    property string name

    signal stepped(int steps)

    implicitWidth: 88
    implicitHeight: layout.implicitHeight
    activeFocusOnTab: true

    Keys.onUpPressed: stepped(1)
    Keys.onDownPressed: stepped(-1)

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => column.stepped(event.angleDelta.y > 0 ? 1 : -1)
    }

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: 4

        DatePickerArrow {
            objectName: column.name + "Up"
            Layout.alignment: Qt.AlignHCenter
            focusPolicy: Qt.NoFocus
            iconName: "keyboard_arrow_up"
            onClicked: column.stepped(1)
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 64
            radius: 12
            color: column.activeFocus ? Theme.withAlpha(Theme.brand, 0.16) : Theme.withAlpha(Theme.brand, 0.08)

            PlainLabel {
                objectName: column.name + "Value"
                anchors.centerIn: parent
                text: column.text
                color: column.activeFocus ? Theme.primary : Theme.mainText
                font.pixelSize: 30 * Theme.textScale
                font.weight: 600
            }

            FocusRing {
                shown: column.activeFocus
                gap: 0
                radius: 12
            }
        }

        DatePickerArrow {
            objectName: column.name + "Down"
            Layout.alignment: Qt.AlignHCenter
            focusPolicy: Qt.NoFocus
            iconName: "keyboard_arrow_down"
            onClicked: column.stepped(-1)
        }
    }
}
