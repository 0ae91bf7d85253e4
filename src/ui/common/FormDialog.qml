import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// The frame of every form that edits data: a tinted header with an icon tile, the
// title, a subtitle and a close button; the fields (the content); Cancel and the
// save button at the end of the footer. Modal, and not closed by a click outside.
ModalDialog {
    id: dialog

    property string iconName
    property string subtitle
    property string saveIconName: "save"
    property string saveText: I18n.pick("حفظ التعديلات", "Save Changes")

    signal saveRequested

    dismissible: false
    width: 600

    header: Item {
        implicitHeight: headerRow.implicitHeight + 40
        clip: true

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

                Label {
                    objectName: "formTitle"
                    Layout.fillWidth: true
                    text: dialog.title
                    elide: Text.ElideRight
                    color: Theme.mainText
                    font.pixelSize: 20
                    font.weight: 700
                }

                Label {
                    Layout.fillWidth: true
                    text: dialog.subtitle
                    wrapMode: Text.Wrap
                    color: Theme.secondaryText
                    font.pixelSize: 13
                }
            }

            ToolButton {
                objectName: "formClose"
                Layout.alignment: Qt.AlignTop
                onClicked: dialog.reject()
                contentItem: Icon {
                    name: "close"
                    size: 22
                    color: Theme.secondaryText
                }
            }
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 40

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.outline
        }

        RowLayout {
            id: buttons

            anchors.fill: parent
            anchors.margins: 20
            spacing: 12

            Item { Layout.fillWidth: true }

            ActionButton {
                objectName: "formCancel"
                look: ActionButton.Text
                text: I18n.pick("إلغاء", "Cancel")
                onClicked: dialog.reject()
            }

            ActionButton {
                objectName: "formSave"
                iconName: dialog.saveIconName
                text: dialog.saveText
                onClicked: dialog.saveRequested()
            }
        }
    }
}
