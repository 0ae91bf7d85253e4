import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Where backups go besides the button: the daily automatic backup (on or off, and
// the reason when the last one failed) and the second folder every backup is copied to.
Rectangle {
    id: card

    implicitHeight: content.implicitHeight + 40
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.cardBorder
    radius: 16

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Icon {
                Layout.alignment: Qt.AlignTop
                name: "schedule"
                size: 24
                color: Theme.primary
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                PlainLabel {
                    Layout.fillWidth: true
                    text: I18n.pick("النسخ الاحتياطي التلقائي", "Automatic backups")
                    color: Theme.mainText
                    font.pixelSize: 15 * Theme.textScale
                    font.weight: 700
                }

                PlainLabel {
                    Layout.fillWidth: true
                    text: I18n.pick("تُكتب نسخة كل يوم تلقائياً في المجلد \u2066Tessaloran/backups/auto\u2069، وتُحفظ آخر 14 نسخة يومية ونسخة لكل أسبوع لمدة 8 أسابيع ونسخة لكل شهر لمدة 12 شهراً.",
                                    "Every day a backup is written by itself to Tessaloran/backups/auto; the newest 14 daily ones, one a week for 8 weeks and one a month for 12 months are kept.")
                    wrapMode: Text.Wrap
                    color: Theme.secondaryText
                    font.pixelSize: 13 * Theme.textScale
                }
            }

            Switch {
                objectName: "automaticSwitch"
                Layout.alignment: Qt.AlignVCenter
                checked: AppServices.automaticBackups
                Accessible.name: I18n.pick("النسخ الاحتياطي التلقائي", "Automatic backups")
                onToggled: AppServices.changeAutomaticBackups(checked)
            }
        }

        // Stays until an automatic backup succeeds, so the reason can still be read.
        Rectangle {
            objectName: "automaticFailure"
            Layout.fillWidth: true
            visible: AutomaticBackup.failed
            implicitHeight: failureRow.implicitHeight + 16
            radius: 8
            color: Theme.withAlpha(Theme.warning, 0.14)
            border.width: 1
            border.color: Theme.withAlpha(Theme.warning, 0.6)

            RowLayout {
                id: failureRow

                anchors.fill: parent
                anchors.margins: 8
                spacing: 8

                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "warning_amber"
                    size: 16
                    color: Theme.warning
                }

                PlainLabel {
                    objectName: "automaticFailureText"
                    Layout.fillWidth: true
                    text: I18n.pick("فشل آخر نسخ احتياطي تلقائي:", "The last automatic backup failed:") + " " + AutomaticBackup.failure
                    wrapMode: Text.Wrap
                    color: Theme.mainText
                    font.pixelSize: 13 * Theme.textScale
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.cardBorder
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Icon {
                Layout.alignment: Qt.AlignTop
                name: "usb"
                size: 24
                color: Theme.primary
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                PlainLabel {
                    Layout.fillWidth: true
                    text: I18n.pick("مجلد ثانٍ", "Second folder")
                    color: Theme.mainText
                    font.pixelSize: 15 * Theme.textScale
                    font.weight: 700
                }

                PlainLabel {
                    objectName: "secondFolderText"
                    Layout.fillWidth: true
                    // The path is isolated so that it keeps its order in Arabic.
                    text: AppServices.secondBackupFolder === ""
                          ? I18n.pick("لا يوجد: تُحفظ النسخ على هذا الجهاز فقط. اختر ذاكرة USB أو مجلداً مشتركاً لتُنسخ إليه كل نسخة.",
                                      "None: backups stay on this computer only. Choose a USB stick or a shared folder to copy every backup to.")
                          : I18n.pick("تُنسخ كل نسخة إلى:", "Every backup is copied to:") + " \u2066" + AppServices.secondBackupFolder + "\u2069"
                    wrapMode: Text.Wrap
                    color: Theme.secondaryText
                    font.pixelSize: 13 * Theme.textScale
                }
            }

            ActionButton {
                objectName: "chooseSecondFolder"
                Layout.alignment: Qt.AlignVCenter
                look: ActionButton.Outlined
                iconName: "folder_open"
                text: I18n.pick("اختيار مجلد", "Choose Folder")
                Accessible.name: text
                onClicked: folderPicker.open()
            }

            ActionButton {
                objectName: "removeSecondFolder"
                Layout.alignment: Qt.AlignVCenter
                visible: AppServices.secondBackupFolder !== ""
                look: ActionButton.Text
                accent: Theme.danger
                text: I18n.pick("إزالة", "Remove")
                Accessible.name: I18n.pick("إزالة المجلد الثاني", "Remove the second folder")
                onClicked: AppServices.changeSecondBackupFolder("")
            }
        }
    }

    FilePicker {
        id: folderPicker

        objectName: "secondFolderPicker"
        kind: FilePicker.Folder
        onPicked: path => AppServices.changeSecondBackupFolder(path)
    }
}
