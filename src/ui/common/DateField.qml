import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// The date field of the forms: a labelled one-line field that takes a typed
// "dd/mm/yyyy" or "yyyy-mm-dd" (see TypedDate) or opens the calendar picker on Enter,
// Space, Alt+Down or its calendar button. The picker opens on the field's date when it
// holds one within firstDate..lastDate, else on defaultDate. A date that is not one
// (or lies outside the limits) shows the red hint once the field is left, or when the
// form refuses it (`refused`), with the forms a date is typed in when the text is no
// day at all; `errorText` shows the form's own message instead.
//   DateField { label: ...; iconName: "event"; text: form.date; firstDate: ...
//               lastDate: ...; defaultDate: ...; refused: form.dateInvalid
//               onEdited: text => form.date = text }
ColumnLayout {
    id: field

    property string label
    property string iconName
    property string text
    property string placeholderText: "YYYY-MM-DD"
    property date firstDate
    property date lastDate
    property date defaultDate
    property bool refused: false
    property string errorText
    // Left once with a text in it: from then on the hint follows the text.
    property bool checked: false

    readonly property string shownError: errorText !== "" ? errorText
        : typed.acceptable || !(refused || checked) ? ""
        : typed.namesADay ? I18n.pick("تاريخ غير صالح", "Invalid date")
        : I18n.pick("تاريخ غير صالح: يوم/شهر/سنة أو سنة-شهر-يوم", "Invalid date: dd/mm/yyyy or yyyy-mm-dd")

    signal edited(string text)

    function openPicker() {
        picker.openAt(typed.pickerDate)
    }

    // Fields side by side line up at the top when a message under one makes it taller.
    Layout.alignment: Qt.AlignTop
    spacing: 6

    TypedDate {
        id: typed

        text: input.text
        firstDate: field.firstDate
        lastDate: field.lastDate
        fallbackDate: field.defaultDate
    }

    DatePickerDialog {
        id: picker

        firstDate: field.firstDate
        lastDate: field.lastDate
        onPicked: field.edited(calendar.selectedText)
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
        border.color: field.shownError !== "" ? Theme.danger : input.activeFocus ? Theme.primary : Theme.outline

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

            objectName: "fieldInput"
            anchors.fill: parent
            Accessible.name: field.label
            Accessible.description: field.shownError
            // Aligned by the interface's direction rather than mirrored, as the other
            // fields of the forms: a mirrored input keeps a text given before at the old side.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            text: field.text
            placeholderText: field.placeholderText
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
            onTextChanged: field.edited(text)
            // Shown as it will be stored: Latin digits, two-digit month and day.
            onEditingFinished: {
                field.checked = text !== ""
                if (typed.storedText !== text)
                    field.edited(typed.storedText)
            }

            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
                        || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier))) {
                    field.openPicker()
                    event.accepted = true
                }
            }
        }

        ToolButton {
            objectName: "openPicker"
            Accessible.name: I18n.pick("فتح التقويم", "Open calendar")
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            // The keyboard opens the picker from the text; one Tab stop per field.
            focusPolicy: Qt.NoFocus
            onClicked: field.openPicker()
            contentItem: Icon {
                name: "calendar_month"
                size: 20
                color: Theme.secondaryText
            }
        }
    }

    PlainLabel {
        objectName: "fieldError"
        Layout.fillWidth: true
        visible: field.shownError !== ""
        text: field.shownError
        wrapMode: Text.Wrap
        color: Theme.danger
        font.pixelSize: 12 * Theme.textScale
    }
}
