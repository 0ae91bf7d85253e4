import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// Asks one yes-or-no question. Cancel, Escape and a click outside all answer no:
// exactly one of `confirmed` and `declined` follows each opening. Cancel has the
// keyboard when it opens, so Enter alone never confirms; Tab reaches the other button.
//   ConfirmDialog { id: ask; title: ...; text: ...; confirmText: ...; confirmColor: Theme.danger
//                   onConfirmed: controller.deletePatient(id) }   ...   ask.open()
ModalDialog {
    id: dialog

    property string text
    property string cancelText: I18n.pick("إلغاء", "Cancel")
    property string confirmText
    property color confirmColor: Theme.brand

    signal confirmed
    signal declined

    property bool answered: false

    function answer(yes) {
        answered = true
        close()
        if (yes)
            confirmed()
        else
            declined()
    }

    // As wide as the text needs, between 280 and 560 (the base keeps it inside the window).
    // The title is measured rather than the header: a header's implicit width follows
    // the width it is given, which bound the width to itself.
    readonly property real naturalWidth: Math.max(Math.max(textMetrics.advanceWidth, titleMetrics.advanceWidth)
                                                  + leftPadding + rightPadding, implicitFooterWidth)

    width: Math.max(280, Math.min(560, naturalWidth))
    onAboutToShow: answered = false
    onVisibleChanged: {
        if (visible)
            cancelButton.forceActiveFocus(Qt.TabFocusReason)
    }
    onClosed: {
        if (!answered)
            declined()
    }

    TextMetrics {
        id: titleMetrics

        font: dialog.header.font
        text: dialog.title
    }

    TextMetrics {
        id: textMetrics

        font: message.font
        text: dialog.text
    }

    contentItem: PlainLabel {
        id: message

        objectName: "confirmText"
        text: dialog.text
        wrapMode: Text.Wrap
        color: Theme.secondaryText
        font.pixelSize: 14 * Theme.textScale
    }

    footer: Item {
        implicitWidth: buttons.implicitWidth + 48
        implicitHeight: buttons.implicitHeight + 24

        Row {
            id: buttons

            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            spacing: 8

            ActionButton {
                id: cancelButton

                anchors.verticalCenter: parent.verticalCenter
                objectName: "confirmCancel"
                look: ActionButton.Text
                text: dialog.cancelText
                onClicked: dialog.answer(false)
            }

            ActionButton {
                anchors.verticalCenter: parent.verticalCenter
                objectName: "confirmAccept"
                accent: dialog.confirmColor
                text: dialog.confirmText
                onClicked: dialog.answer(true)
            }
        }
    }
}
