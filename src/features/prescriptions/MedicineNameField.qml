import QtQuick
import Tessaloran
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
                list.currentIndex = 0
                // Measured as it opens (the form scrolls, moving the field in the window),
                // from the list's top to 8 above the window's bottom.
                popup.room = Window.height - 8 - box.mapToItem(null, 0, box.height + 4).y
                if (suggestions.count > 0)
                    popup.open()
                else
                    popup.close()
            }
            onActiveFocusChanged: {
                if (!activeFocus)
                    popup.close()
            }

            // Escape closes an open list rather than the dialog's own Escape shortcut.
            Keys.onShortcutOverride: event => event.accepted = popup.visible && event.key === Qt.Key_Escape
            Keys.onPressed: event => {
                if (!popup.visible)
                    return
                if (event.key === Qt.Key_Down)
                    list.currentIndex = Math.min(list.currentIndex + 1, list.count - 1)
                else if (event.key === Qt.Key_Up)
                    list.currentIndex = Math.max(list.currentIndex - 1, 0)
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    field.choose(list.currentIndex)
                else if (event.key === Qt.Key_Escape)
                    popup.close()
                else
                    return
                event.accepted = true
            }
        }

        Popup {
            id: popup

            // The height left below the field inside the window: a field low in a
            // small window gets a shorter list instead of rows past the window's edge.
            property real room: 200

            objectName: "medicinePopup"
            y: box.height + 4
            width: box.width
            height: Math.min(list.contentHeight + topPadding + bottomPadding, 200, room)
            padding: 4
            // The keyboard stays in the text, and the list closes when the text loses
            // it: a click on Save saves at once rather than only closing the list.
            focus: false
            closePolicy: Popup.NoAutoClose
            // Gone at once: a fading list would still take the next Enter or click.
            exit: null

            contentItem: ListView {
                id: list

                objectName: "medicineList"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: suggestions
                highlightMoveDuration: 0
                // Rows are made as they scroll in: one made ahead in the background
                // could outlive the keystroke that shortened the list.
                cacheBuffer: 0

                ScrollIndicator.vertical: ScrollIndicator {}

                delegate: ItemDelegate {
                    id: row

                    required property int index
                    required property string brandName

                    width: ListView.view.width
                    implicitHeight: 40
                    leftPadding: I18n.arabic ? 12 : 42
                    rightPadding: I18n.arabic ? 42 : 12
                    highlighted: ListView.isCurrentItem
                    focusPolicy: Qt.NoFocus
                    onClicked: field.choose(index)

                    contentItem: PlainLabel {
                        LayoutMirroring.enabled: false
                        text: "\u2068" + row.brandName + "\u2069"
                        horizontalAlignment: I18n.arabic ? Text.AlignRight : Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: Theme.mainText
                        font.pixelSize: 14
                    }

                    background: Rectangle {
                        radius: 8
                        color: row.highlighted ? Theme.withAlpha(Theme.primary, 0.12)
                             : row.hovered ? Theme.withAlpha(Theme.primary, 0.06) : "transparent"
                    }
                }
            }

            background: Rectangle {
                radius: 12
                color: Theme.surface
                border.width: 1
                border.color: Theme.outline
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

    LengthLimitHint {
        Layout.fillWidth: true
        length: input.length
        limit: field.maximumLength
    }
}
