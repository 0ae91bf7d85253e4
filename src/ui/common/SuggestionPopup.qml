import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// The suggestion list under a form's text field, for the searchable fields. The
// keyboard stays in the text, whose keys this list takes: Up and Down move in it,
// Enter chooses the highlighted row, Escape closes it before the dialog's own
// Escape sees the key (a second Escape cancels the form). Down opens a closed list
// when `downOpens`. The text losing the keyboard (Tab, a click on another control)
// closes it. It opens below the field's box, its parent, and is never taller than
// the room left there inside the window.
//   Rectangle { id: box
//       TextField { id: input; onTextEdited: list.show() }
//       SuggestionPopup { id: list; input: input; model: ...; textRole: "label"
//                         onChosen: row => field.choose(row) } }
Popup {
    id: popup

    // The text field that keeps the keyboard.
    required property Item input
    property alias model: list.model
    property alias list: list
    // The model role each row shows.
    property string textRole
    property int rowHeight: 40
    // The height of a list without rows, for what the background says then.
    property real emptyHeight: 0
    property real maximumHeight: 200
    property bool downOpens: false
    // The height left below the box inside the window, measured as the list opens:
    // the form scrolls, moving the field in the window.
    property real room: maximumHeight

    signal chosen(int row)

    // Opens the list, or starts it again, on its first row.
    function show() {
        // From the list's top (`y` reads 0 while the list is closed) to 8 above the
        // window's bottom.
        room = parent.Window.height - 8 - parent.mapToItem(null, 0, parent.height + 4).y
        list.currentIndex = list.count > 0 ? 0 : -1
        open()
    }

    y: parent.height + 4
    width: parent.width
    height: Math.min(Math.max(list.contentHeight, emptyHeight) + topPadding + bottomPadding, maximumHeight, room)
    padding: 4
    // The keyboard stays in the text.
    focus: false
    // Gone at once: a fading list would still take the next Enter or click.
    exit: null

    Connections {
        target: popup.input

        function onActiveFocusChanged() {
            if (!popup.input.activeFocus)
                popup.close()
        }
    }

    Connections {
        target: popup.input.Keys

        // Escape closes an open list rather than the dialog's own Escape shortcut.
        function onShortcutOverride(event) {
            event.accepted = popup.visible && event.key === Qt.Key_Escape
        }

        function onPressed(event) {
            if (!popup.visible) {
                if (event.key === Qt.Key_Down && popup.downOpens) {
                    popup.show()
                    event.accepted = true
                }
                return
            }
            if (event.key === Qt.Key_Down) {
                if (list.currentIndex < list.count - 1)
                    list.currentIndex += 1
            } else if (event.key === Qt.Key_Up) {
                if (list.currentIndex > 0)
                    list.currentIndex -= 1
            } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && list.currentIndex >= 0) {
                popup.chosen(list.currentIndex)
            } else if (event.key === Qt.Key_Escape) {
                popup.close()
            } else {
                return
            }
            event.accepted = true
        }
    }

    contentItem: ListView {
        id: list

        clip: true
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        // Rows are made as they scroll in: one made ahead in the background could
        // outlive the keystroke that shortened the list.
        cacheBuffer: 0

        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: ItemDelegate {
            id: row

            required property int index
            required property var model

            width: ListView.view.width
            implicitHeight: popup.rowHeight
            leftPadding: I18n.arabic ? 12 : 42
            rightPadding: I18n.arabic ? 42 : 12
            highlighted: ListView.isCurrentItem
            focusPolicy: Qt.NoFocus
            Accessible.name: row.model[popup.textRole]
            onClicked: popup.chosen(index)

            contentItem: PlainLabel {
                LayoutMirroring.enabled: false
                text: row.model[popup.textRole]
                horizontalAlignment: I18n.arabic ? Text.AlignRight : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: Theme.mainText
                font.pixelSize: 14 * Theme.textScale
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
