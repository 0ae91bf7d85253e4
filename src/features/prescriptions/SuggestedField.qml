import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// A labelled text field of a medication row with a list of suggestions below it:
// free text, or a suggestion taken from the list. The list opens as the user types
// (the parent sets `model` from `query`), with no row taken until the user moves to
// one: Down and Up move, Enter or a click takes the row. Enter with no row taken
// closes the list and keeps the text as typed; the key then goes on to the row
// around, which keeps it from saving the form. With `offersAll`, Down on a closed list
// and the arrow at the end of the field open every suggestion. Escape closes the
// list (a second Escape cancels the form).
ColumnLayout {
    id: field

    property string label
    property string iconName
    property string text
    property string placeholderText
    property string errorText
    // What the list is searched for: the text as typed, or empty for every suggestion.
    property string query
    property alias model: popup.model
    property alias textRole: popup.textRole
    property bool offersAll: false
    // As a form field's: typing stops here, a longer given text is kept whole.
    readonly property int maximumLength: 200
    readonly property alias popup: popup
    readonly property alias input: input

    signal edited(string text)
    signal picked(int row)

    // Keyboard focus into the text, as Tab gives it.
    function focusInput() {
        input.forceActiveFocus(Qt.TabFocusReason)
    }

    function pick(row) {
        if (row < 0 || row >= popup.list.count)
            return
        popup.close()
        field.picked(row)
    }

    // Enter: a taken row is picked; otherwise the list closes and the key travels on.
    function enter(event) {
        if (popup.visible && popup.list.currentIndex >= 0 && !(event.modifiers & Qt.ControlModifier)) {
            field.pick(popup.list.currentIndex)
            return
        }
        popup.close()
        event.accepted = false
    }

    // Down on a closed list opens every suggestion, on the first: the user moved to it.
    function offerAll(event) {
        event.accepted = field.offersAll && !popup.visible
        if (!event.accepted)
            return
        field.query = ""
        if (popup.list.count > 0)
            popup.show()
    }

    // Opened on the typed text with no row taken, or closed when nothing matches.
    function offer() {
        if (popup.list.count === 0) {
            popup.close()
            return
        }
        popup.show()
        popup.list.currentIndex = -1
    }

    // Fields side by side line up at the top when a message under one makes it taller.
    Layout.alignment: Qt.AlignTop
    spacing: 6

    PlainLabel {
        objectName: "fieldLabel"
        Layout.fillWidth: true
        text: field.label
        // At the start side of the interface whatever the script of the text: some
        // labels of the row are written in one language only.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: Theme.secondaryText
        font.pixelSize: 13 * Theme.textScale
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
            name: field.iconName
            size: 20
            color: input.activeFocus ? Theme.primary : Theme.secondaryText
        }

        TextField {
            id: input

            objectName: "fieldInput"
            anchors.fill: parent
            Accessible.name: field.label
            Accessible.description: field.errorText
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            text: field.text
            placeholderText: field.placeholderText
            placeholderTextColor: Theme.faintText
            horizontalAlignment: I18n.arabic ? TextInput.AlignRight : TextInput.AlignLeft
            leftPadding: I18n.arabic ? (field.offersAll ? 40 : 14) : 46
            rightPadding: I18n.arabic ? 46 : (field.offersAll ? 40 : 14)
            topPadding: 13
            bottomPadding: 13
            color: Theme.mainText
            font.pixelSize: 14 * Theme.textScale
            selectByMouse: true
            maximumLength: Math.max(field.maximumLength, field.text.length)
            background: null

            onTextChanged: field.edited(text)
            onTextEdited: {
                field.query = text
                field.offer()
            }
            // Ahead of the list's own keys.
            Keys.onReturnPressed: event => field.enter(event)
            Keys.onEnterPressed: event => field.enter(event)
            Keys.onDownPressed: event => field.offerAll(event)
        }

        ToolButton {
            objectName: "offerAll"
            // Each field of a medicine has one: the name says whose it is.
            Accessible.name: I18n.pick("كل اقتراحات ", "All suggestions for ") + field.label
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: field.offersAll
            focusPolicy: Qt.NoFocus
            onClicked: {
                field.focusInput()
                field.query = ""
                field.offer()
            }
            contentItem: Icon {
                name: "arrow_drop_down"
                size: 22
                color: Theme.secondaryText
            }
        }

        SuggestionPopup {
            id: popup

            objectName: "suggestionPopup"
            list.objectName: "suggestionList"
            input: input
            // The list closes when the text loses the keyboard: a click on Save saves
            // at once rather than only closing the list.
            closePolicy: Popup.NoAutoClose
            onChosen: row => field.pick(row)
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

    LengthLimitHint {
        Layout.fillWidth: true
        length: input.length
        limit: field.maximumLength
    }
}
