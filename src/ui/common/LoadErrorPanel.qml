import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// What a page that shows records draws in their place while its controller's
// `loadError` says they could not be read (the file is not a database, is damaged,
// or was made by a newer version): the cause as the controller wrote it, which
// names the file, and the way back through a backup. Unlike a message bar it stays
// until a read succeeds, so a clinic that cannot be read never looks empty:
//   LoadErrorPanel { error: controller.loadError; onBackupRequested: page.backupRequested() }
Item {
    id: panel

    property string error

    // The user asks for the backup page.
    signal backupRequested()

    implicitWidth: 560
    implicitHeight: column.implicitHeight + 80

    Column {
        id: column

        anchors.centerIn: parent
        width: Math.min(560, Math.max(0, panel.width - 80))

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            radius: 24
            color: Theme.withAlpha(Theme.danger, 0.12)

            Icon {
                anchors.centerIn: parent
                name: "error_outline"
                size: 36
                color: Theme.danger
            }
        }

        Item { width: 1; height: 20 }

        PlainLabel {
            objectName: "loadErrorTitle"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: I18n.pick("تعذر قراءة بيانات العيادة", "The clinic records could not be read")
            color: Theme.mainText
            font.pixelSize: 18 * Theme.textScale
            font.weight: 600
        }

        Item { width: 1; height: 16 }

        Rectangle {
            width: column.width
            height: cause.implicitHeight + 28
            radius: 12
            color: Theme.innerTile
            border.width: 1
            border.color: Theme.withAlpha(Theme.danger, 0.4)

            // Selectable, so the file's path can be copied.
            TextEdit {
                id: cause

                objectName: "loadErrorCause"
                anchors.fill: parent
                anchors.margins: 14
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                horizontalAlignment: TextEdit.AlignHCenter
                text: panel.error
                color: Theme.mainText
                selectionColor: Theme.primary
                selectedTextColor: Theme.onPrimary
                font.pixelSize: 13 * Theme.textScale
            }
        }

        Item { width: 1; height: 16 }

        PlainLabel {
            objectName: "loadErrorAdvice"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: I18n.pick("لم يتغير شيء في الملف. يمكنك استعادة نسخة احتياطية من صفحة النسخ الاحتياطي.",
                            "Nothing in the file was changed. You can restore a backup from the Backup page.")
            color: Theme.secondaryText
            font.pixelSize: 14 * Theme.textScale
        }

        Item { width: 1; height: 24 }

        ActionButton {
            objectName: "openBackupPage"
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "settings_backup_restore"
            text: I18n.pick("فتح صفحة النسخ الاحتياطي", "Open the Backup page")
            onClicked: panel.backupRequested()
        }
    }
}
