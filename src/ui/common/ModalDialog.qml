import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// The base of every modal dialog: centred over the window on the surface colour with
// corners 20 and a shadow, written in the interface's direction. Escape closes every
// dialog (as its cancel or close button); `dismissible` dialogs (confirmations,
// read-only views) close on a click outside too, forms that edit data set it to false.
// A dialog is never taller than the window: give it `maximumHeight` rather than a
// height, and let its content item scroll. Put the content in as children.
Dialog {
    id: dialog

    property bool dismissible: true
    property color titleColor: Theme.mainText
    property real maximumHeight: Infinity

    parent: Overlay.overlay
    anchors.centerIn: parent
    // Kept this far inside the window, and made smaller when the window is smaller.
    margins: 24
    height: Math.min(implicitHeight, maximumHeight, parent ? parent.height - topMargin - bottomMargin : implicitHeight)
    modal: true
    closePolicy: dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.CloseOnEscape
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

    // Tab follows the reading order: the header, the content, then the footer.
    Component.onCompleted: FormKeys.orderForTab([header, contentItem, footer])

    // The same black veil over the window in both themes.
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)

        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    header: PlainLabel {
        visible: text !== ""
        text: dialog.title
        padding: 24
        bottomPadding: 0
        elide: Text.ElideRight
        color: dialog.titleColor
        font.pixelSize: 20 * Theme.textScale
        font.weight: 600
    }
}
