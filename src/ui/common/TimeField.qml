import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// The time field of the forms: a labelled one-line field that takes a typed time
// ("14:30", "2:30 PM", "٢:٣٠ م") and shows it, once left, as the interface shows
// times ("2:30 PM"); Enter, Space on an empty field, Alt+Down or its clock button
// open the time picker, which opens on the field's time (the current minute when it
// holds none) and writes its time back through `edited`. As high as the date field.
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
    }

    TimePickerDialog {
        id: picker

        onPicked: field.edited(time.label)
    }

    PlainLabel {
        Layout.fillWidth: true
        text: field.label
        elide: Text.ElideRight
        color: Theme.secondaryText
        font.pixelSize: 13 * Theme.textScale
        font.weight: 600
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: input.implicitHeight
        radius: 12
        color: Theme.inputFill
        border.width: input.activeFocus ? 2 : 1
        border.color: field.errorText !== "" ? Theme.danger : input.activeFocus ? Theme.primary : Theme.outline

        Icon {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            name: field.iconName
            size: 20
            color: input.activeFocus ? Theme.primary : Theme.secondaryText
        }

        TextField {
            id: input

            objectName: "timeInput"
            anchors.fill: parent
            Accessible.name: field.label
            Accessible.description: field.errorText
            // A clock reads left to right in Arabic too; aligned by the interface's direction.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            text: field.text
            placeholderText: "14:30"
            placeholderTextColor: Theme.faintText
            horizontalAlignment: I18n.arabic ? TextInput.AlignRight : TextInput.AlignLeft
            leftPadding: I18n.arabic ? 50 : 46
            rightPadding: I18n.arabic ? 46 : 50
            topPadding: 13
            bottomPadding: 13
            color: Theme.mainText
            font.pixelSize: 14 * Theme.textScale
            selectByMouse: true
            background: null
            onTextEdited: field.edited(text)
            // Shown as the interface shows times once the field is left.
            onEditingFinished: {
                const label = shown.labelOf(text)
                if (label !== "" && label !== text)
                    field.edited(label)
            }

            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                        || (event.key === Qt.Key_Space && text === "")
                        || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier))) {
                    field.openPicker()
                    event.accepted = true
                }
            }
        }

        ToolButton {
            objectName: "openTimePicker"
            Accessible.name: I18n.pick("اختيار الوقت", "Choose time")
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            // The keyboard opens the picker from the text; one Tab stop per field.
            focusPolicy: Qt.NoFocus
            onClicked: field.openPicker()
            contentItem: Icon {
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
        font.pixelSize: 12 * Theme.textScale
    }
}
