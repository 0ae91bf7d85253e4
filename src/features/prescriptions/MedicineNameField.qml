import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// The medicine name of a medication row: a labelled text field that offers, as the
// user types, the catalog medicines whose brand or generic name contains the text,
// by brand name, in a list at most 200 high below the field (less near the bottom
// of the window). Up and Down move in the list, Enter or a click chooses, Escape
// closes it (a second Escape cancels the form); with the list closed Enter saves.
ColumnLayout {
    id: field

    property alias form: suggestions.form
    property string text
    property string errorText
    // As a form field's: typing stops here, a longer given name is kept whole.
    readonly property int maximumLength: 200
    readonly property bool listOpen: popup.visible
    readonly property alias suggestions: suggestions

    signal edited(string text)
    signal chosen(string brandName, var forms)

    // Keyboard focus into the text, as Tab gives it.
    function focusInput() {
        input.forceActiveFocus(Qt.TabFocusReason)
    }

    function choose(row) {
        if (row < 0 || row >= suggestions.count)
            return
        popup.close()
        field.chosen(suggestions.brandNameAt(row), suggestions.formsAt(row))
    }

    // Fields side by side line up at the top when a message under one makes it taller.
    Layout.alignment: Qt.AlignTop
    spacing: 6

    // Searched as the user types; a name set by a choice offers nothing.
    MedicineSuggestionModel {
        id: suggestions
    }

    PlainLabel {
        objectName: "fieldLabel"
        Layout.fillWidth: true
        text: "Medicine Name *"
        // At the start side of the interface, though the text is Latin in Arabic too.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: Theme.secondaryText
        font.pixelSize: 13
        font.weight: 600
    }

    Rectangle {
        id: box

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
            name: "medication"
            size: 20
            color: input.activeFocus ? Theme.primary : Theme.secondaryText
        }

        TextField {
            id: input

            objectName: "medicineNameInput"
            anchors.fill: parent
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            text: field.text
            horizontalAlignment: I18n.arabic ? TextInput.AlignRight : TextInput.AlignLeft
            leftPadding: I18n.arabic ? 14 : 46
            rightPadding: I18n.arabic ? 46 : 14
            topPadding: 13
            bottomPadding: 13
            color: Theme.mainText
            font.pixelSize: 14
            selectByMouse: true
            maximumLength: Math.max(field.maximumLength, field.text.length)
            background: null

            onTextChanged: field.edited(text)
            onTextEdited: {
                suggestions.text = text
                if (suggestions.count > 0)
                    popup.show()
                else
                    popup.close()
            }
        }

        SuggestionPopup {
            id: popup

            objectName: "medicinePopup"
            list.objectName: "medicineList"
            input: input
            model: suggestions
            textRole: "brandName"
            // The list closes when the text loses the keyboard: a click on Save saves
            // at once rather than only closing the list.
            closePolicy: Popup.NoAutoClose
            onChosen: row => field.choose(row)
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

    LengthLimitHint {
        Layout.fillWidth: true
        length: input.length
        limit: field.maximumLength
    }
}
