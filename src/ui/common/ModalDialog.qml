import QtQuick
import Tessaloran
import QtQuick.Controls

// The base of every modal dialog: centred over the window on the surface colour with
// corners 20 and a shadow, written in the interface's direction. `dismissible`
// dialogs (confirmations, read-only views) close on a click outside or Escape;
// forms that edit data set it to false. Put the content in as children.
Dialog {
    id: dialog

    property bool dismissible: true
    property color titleColor: Theme.mainText

    parent: Overlay.overlay
    anchors.centerIn: parent
    // Kept this far inside the window, and made smaller when the window is smaller.
    margins: 24
    modal: true
    closePolicy: dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
    padding: 24
    topPadding: 16

    background: Item {
        SoftShadow {
            anchors.fill: parent
            radius: 20
            color: Qt.rgba(0, 0, 0, 0.22)
            blur: 24
            offsetY: 8
        }

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.surface
        }
    }

    // The same black veil over the window in both themes.
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)

        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    header: Label {
        visible: text !== ""
        text: dialog.title
        padding: 24
        bottomPadding: 0
        elide: Text.ElideRight
        color: dialog.titleColor
        font.pixelSize: 20
        font.weight: 600
    }
}
