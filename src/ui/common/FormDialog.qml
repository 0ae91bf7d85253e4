import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// The frame of every form that edits data: a tinted header with an icon tile, the
// title, a subtitle and a close button; the fields, given as children, in a column
// that scrolls when the window is low; an optional amber note; why the last save
// failed, in red; Cancel and the save button at the end of the footer. Modal, and not
// closed by a click outside.
//
// Keyboard, the same in every form:
// - the first field takes the keyboard as the form shows;
// - Tab and Shift+Tab visit the fields and buttons in reading order, and the field
//   reached scrolls into view;
// - Enter in a field saves: a control that wants Enter for itself (a button, an
//   open drop-down, a date field opening its picker) accepts the key, anything else
//   lets it reach the form; multi-line fields use FormKeys.multiLine (FormField does);
// - Escape cancels, like the close button and Cancel.
// A form that sets `hasChanges` asks "Discard changes?" before any of them closes it.
ModalDialog {
    id: dialog

    property string iconName
    property string subtitle
    property string saveIconName: "save"
    property string saveText: I18n.pick("حفظ التعديلات", "Save Changes")
    property string cancelText: I18n.pick("إلغاء", "Cancel")
    // Shown in amber above the buttons while not empty: what the user should know
    // before saving (a question asked once, for example).
    property string note
    // Shown in red above the buttons while not empty: why the last save failed. The
    // form stays open with what was typed, so the user can save again.
    property string failure
    // While a save is under way the save button rests.
    property bool saving: false
    // True while the form holds values it would lose on closing.
    property bool hasChanges: false
    default property alias fields: fieldColumn.data

    readonly property ConfirmDialog discardQuestion: ConfirmDialog {
        // Not an item's child: it takes the form's window overlay.
        parent: dialog.parent
        objectName: "discardDialog"
        title: I18n.pick("تجاهل التغييرات؟", "Discard changes?")
        text: I18n.pick("لن تُحفظ التغييرات التي أجريتها في هذا النموذج.", "The changes made in this form will not be saved.")
        cancelText: I18n.pick("متابعة التعديل", "Keep Editing")
        confirmText: I18n.pick("تجاهل", "Discard")
        confirmColor: Theme.danger
        onConfirmed: dialog.reject()
    }

    signal saveRequested

    // Cancel, the close button and Escape.
    function cancel() {
        if (hasChanges)
            discardQuestion.open()
        else
            reject()
    }

    dismissible: false
    // With changes, Escape is the form's own (below), so that it can ask first.
    closePolicy: hasChanges ? Popup.NoAutoClose : Popup.CloseOnEscape
    width: 600
    padding: 0
    topPadding: 0

    // As soon as it shows (not after the opening animation), so no key is lost.
    onVisibleChanged: {
        if (visible)
            fieldColumn.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    }

    header: Item {
        implicitHeight: headerRow.implicitHeight + 40
        clip: true

        Shortcut {
            sequences: [StandardKey.Cancel]
            enabled: dialog.hasChanges && dialog.opened
            onActivated: dialog.cancel()
        }

        // Rounded at the top like the dialog, square where it meets the fields.
        Rectangle {
            width: parent.width
            height: parent.height + 20
            radius: 20
            color: Theme.withAlpha(Theme.brand, 0.05)
        }

        RowLayout {
            id: headerRow

            anchors.fill: parent
            anchors.margins: 20
            anchors.leftMargin: 24
            anchors.rightMargin: 16
            spacing: 14

            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 12
                color: Theme.withAlpha(Theme.brand, 0.1)

                Icon {
                    anchors.centerIn: parent
                    name: dialog.iconName
                    size: 22
                    color: Theme.brand
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                // Title and subtitle at the start side, by the icon, whatever their
                // script: some forms are titled in one language only.
                PlainLabel {
                    objectName: "formTitle"
                    Layout.fillWidth: true
                    text: dialog.title
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: Theme.mainText
                    font.pixelSize: 20 * Theme.textScale
                    font.weight: 700
                }

                PlainLabel {
                    objectName: "formSubtitle"
                    Layout.fillWidth: true
                    text: dialog.subtitle
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: Theme.secondaryText
                    font.pixelSize: 13 * Theme.textScale
                }
            }

            ToolButton {
                id: closeButton

                objectName: "formClose"
                Layout.alignment: Qt.AlignTop
                Accessible.name: I18n.pick("إغلاق", "Close")
                onClicked: dialog.cancel()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                contentItem: Icon {
                    name: "close"
                    size: 22
                    color: Theme.secondaryText
                }

                FocusRing {
                    shown: closeButton.visualFocus
                    gap: -2
                    radius: width / 2
                }
            }
        }
    }

    contentItem: Flickable {
        id: body

        implicitHeight: fieldColumn.implicitHeight + 48
        contentHeight: fieldColumn.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FormKeys.scrollsToFocus: true
        Keys.onReturnPressed: dialog.saveRequested()
        Keys.onEnterPressed: dialog.saveRequested()

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: fieldColumn

            x: 24
            y: 24
            width: body.width - 48
            spacing: 0
        }
    }

    footer: Item {
        implicitHeight: footerColumn.implicitHeight + 40

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.outline
        }

        ColumnLayout {
            id: footerColumn

            anchors.fill: parent
            anchors.margins: 20
            spacing: 14

            FormNotice {
                objectName: "formNote"
                Layout.fillWidth: true
                text: dialog.note
                iconName: "warning_amber"
                tint: Theme.warning
            }

            FormNotice {
                objectName: "formFailure"
                Layout.fillWidth: true
                text: dialog.failure
                iconName: "error_outline"
                tint: Theme.danger
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Item { Layout.fillWidth: true }

                ActionButton {
                    objectName: "formCancel"
                    look: ActionButton.Text
                    text: dialog.cancelText
                    onClicked: dialog.cancel()
                }

                ActionButton {
                    objectName: "formSave"
                    enabled: !dialog.saving
                    iconName: dialog.saveIconName
                    text: dialog.saveText
                    onClicked: dialog.saveRequested()
                }
            }
        }
    }
}
