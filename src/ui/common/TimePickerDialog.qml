import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// A time picker: hour, minute and AM/PM, each between an up and a down arrow, under
// the chosen time as the interface shows it. A clock reads left to right in Arabic
// too, so the columns are never mirrored. Keyboard: Left and Right (or Tab) move
// between the columns, Up and Down step the value (the minute by five), Page Up/Down
// step the minute by fifteen, Enter confirms, Escape cancels. OK emits `picked` (read time.text, "HH:mm");
// Cancel, Escape and a click outside pick nothing.
//   TimePickerDialog { id: picker; onPicked: use(time.text) }   ...   picker.openAt("14:30")
ModalDialog {
    id: dialog

    readonly property TimePickerModel time: timeModel

    signal picked

    // On `text` when it holds a time, otherwise on the current minute.
    function openAt(text) {
        timeModel.start(text)
        open()
        hourColumn.forceActiveFocus()
    }

    function confirm() {
        close()
        picked()
    }

    objectName: "timePicker"
    width: 360
    padding: 16
    topPadding: 16
    focus: true

    TimePickerModel {
        id: timeModel
    }

    header: Item {
        implicitHeight: headerColumn.implicitHeight + 40
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + 20
            radius: 20
            color: Theme.brand
        }

        ColumnLayout {
            id: headerColumn

            anchors.fill: parent
            anchors.margins: 20
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 6

            PlainLabel {
                text: I18n.pick("اختر الوقت", "Select time")
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pixelSize: 13 * Theme.textScale
                font.weight: 600
            }

            PlainLabel {
                objectName: "selectedTimeTitle"
                Layout.fillWidth: true
                LayoutMirroring.enabled: false
                text: timeModel.label
                horizontalAlignment: I18n.arabic ? Text.AlignRight : Text.AlignLeft
                color: "white"
                font.pixelSize: 24 * Theme.textScale
                font.weight: 600
            }
        }
    }

    contentItem: Item {
        implicitHeight: columns.implicitHeight

        Keys.onReturnPressed: dialog.confirm()
        Keys.onEnterPressed: dialog.confirm()
        Keys.onPressed: event => {
            const order = [hourColumn, minuteColumn, periodColumn]
            const at = order.findIndex(item => item.activeFocus)
            if (at < 0)
                return
            if (event.key === Qt.Key_Left && at > 0)
                order[at - 1].forceActiveFocus()
            else if (event.key === Qt.Key_Right && at < order.length - 1)
                order[at + 1].forceActiveFocus()
            else if (event.key === Qt.Key_PageUp)
                timeModel.stepMinute(15)
            else if (event.key === Qt.Key_PageDown)
                timeModel.stepMinute(-15)
            else
                return
            event.accepted = true
        }

        RowLayout {
            id: columns

            anchors.horizontalCenter: parent.horizontalCenter
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            spacing: 8

            TimePickerColumn {
                id: hourColumn

                objectName: "hourColumn"
                name: "hour"
                text: timeModel.hour12
                onStepped: steps => timeModel.stepHour(steps)
            }

            PlainLabel {
                text: ":"
                color: Theme.mainText
                font.pixelSize: 30 * Theme.textScale
                font.weight: 600
            }

            TimePickerColumn {
                id: minuteColumn

                objectName: "minuteColumn"
                name: "minute"
                text: timeModel.minuteText
                onStepped: steps => timeModel.stepMinute(steps * 5)
            }

            TimePickerColumn {
                id: periodColumn

                objectName: "periodColumn"
                Layout.leftMargin: 8
                name: "period"
                text: timeModel.pm ? "PM" : "AM"
                onStepped: timeModel.setPm(!timeModel.pm)
            }
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24

        Row {
            id: buttons

            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            spacing: 8

            ActionButton {
                objectName: "timePickerCancel"
                look: ActionButton.Text
                text: I18n.pick("إلغاء", "Cancel")
                onClicked: dialog.close()
            }

            ActionButton {
                objectName: "timePickerConfirm"
                look: ActionButton.Text
                text: I18n.pick("موافق", "OK")
                onClicked: dialog.confirm()
            }
        }
    }
}
