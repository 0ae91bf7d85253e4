import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// The time field of the forms: a labelled box that shows its "HH:mm" value as the
// interface shows times ("2:30 PM") and opens the time picker on a click, Enter,
// Space or Alt+Down. The picker opens on the field's time (the current minute when
// it holds none) and writes "HH:mm" back through `edited`.
//   TimeField { label: ...; text: form.time; errorText: ...; onEdited: text => form.time = text }
ColumnLayout {
    id: field

    property string label
    property string iconName: "schedule"
    property string text
    property string errorText

    signal edited(string text)

    function openPicker() {
        picker.openAt(field.text)
    }

    // Fields side by side line up at the top when a message under one makes it taller.
    Layout.alignment: Qt.AlignTop
    spacing: 6

    TimePickerModel {
        id: shown

        text: field.text
    }

    TimePickerDialog {
        id: picker

        onPicked: field.edited(time.text)
    }

    PlainLabel {
        Layout.fillWidth: true
        text: field.label
        elide: Text.ElideRight
        color: Theme.secondaryText
        font.pixelSize: 13
        font.weight: 600
    }

    AbstractButton {
        id: box

        objectName: "timeButton"
        Layout.fillWidth: true
        implicitHeight: 48
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        onClicked: field.openPicker()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
                    || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier))) {
                field.openPicker()
                event.accepted = true
            }
        }

        background: Rectangle {
            radius: 12
            color: Theme.inputFill
            border.width: box.activeFocus ? 2 : 1
            border.color: field.errorText !== "" ? Theme.danger : box.activeFocus ? Theme.primary : Theme.outline
        }

        contentItem: Item {
            Icon {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: field.iconName
                size: 20
                color: box.activeFocus ? Theme.primary : Theme.secondaryText
            }

            PlainLabel {
                objectName: "timeText"
                anchors.fill: parent
                anchors.leftMargin: I18n.arabic ? 50 : 46
                anchors.rightMargin: I18n.arabic ? 46 : 50
                LayoutMirroring.enabled: false
                text: shown.label
                horizontalAlignment: I18n.arabic ? Text.AlignRight : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: Theme.mainText
                font.pixelSize: 14
            }

            Icon {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "access_time"
                size: 20
                color: Theme.secondaryText
            }
        }
    }

    PlainLabel {
        objectName: "fieldError"
        Layout.fillWidth: true
        visible: field.errorText !== ""
        text: field.errorText
        wrapMode: Text.Wrap
        color: Theme.danger
        font.pixelSize: 12
    }
}
