import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Page 6: write a backup file, restore from one after confirmation, and see when
// the last backup was made, in amber when it is time for another.
Flickable {
    id: page

    readonly property bool ready: true

    contentHeight: column.implicitHeight + 56
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {}

    BackupController {
        id: controller

        // Each finished flow may have added a backup or a restore point.
        onStateChanged: if (!isBackingUp && !isRestoring) backupList.reload()
    }

    BackupListModel {
        id: backupList

        Component.onCompleted: reload()
    }

    Connections {
        target: AutomaticBackup

        function onWritten() { backupList.reload() }
    }

    // The backup of the list to restore once the confirmation says yes; empty: pick a file.
    property string chosenBackup: ""

    ColumnLayout {
        id: column

        x: 28
        y: 28
        width: page.width - 56
        spacing: 0

        PageTitle {
            objectName: "backupTitle"
            Layout.fillWidth: true
            text: I18n.pick("النسخ الاحتياطي والاستعادة", "Backup & Restore")
        }

        PlainLabel {
            Layout.topMargin: 8
            Layout.fillWidth: true
            text: I18n.pick("تصدير واستيراد بيانات العيادة كملفات JSON", "Export and import your clinic data as JSON files")
            color: Theme.secondaryText
            font.pixelSize: 14 * Theme.textScale
        }

        RowLayout {
            Layout.topMargin: 32
            Layout.fillWidth: true
            spacing: 20

            BackupActionCard {
                objectName: "createCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                iconName: "backup"
                gradientStart: "#1A73E8"
                gradientEnd: "#6366F1"
                title: I18n.pick("إنشاء نسخة احتياطية", "Create Backup")
                description: I18n.pick("تصدير جميع المرضى والوصفات والمواعيد والإعدادات إلى ملف JSON.",
                                       "Export all patients, prescriptions, appointments, and settings to a JSON file.")
                buttonText: I18n.pick("إنشاء نسخة احتياطية", "Create Backup")
                busy: controller.isBackingUp
                onActivated: controller.createBackup()
            }

            BackupActionCard {
                objectName: "restoreCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                iconName: "settings_backup_restore"
                gradientStart: "#00BFA5"
                gradientEnd: "#00897B"
                buttonColor: "#00897B"
                title: I18n.pick("استعادة نسخة احتياطية", "Restore Backup")
                description: I18n.pick("استيراد البيانات من ملف JSON تم تصديره مسبقاً. سيحل محل جميع البيانات الحالية.",
                                       "Import data from a previously exported JSON backup file. This will replace all current data.")
                buttonText: I18n.pick("استعادة من ملف", "Restore from File")
                busy: controller.isRestoring
                onActivated: {
                    page.chosenBackup = ""
                    restoreDialog.open()
                }
            }
        }

        PlainLabel {
            Layout.topMargin: 24
            Layout.fillWidth: true
            text: I18n.pick("النسخ الاحتياطية الأخيرة", "Recent backups")
            color: Theme.mainText
            font.pixelSize: 17 * Theme.textScale
            font.weight: 700
        }

        PlainLabel {
            objectName: "noBackupsText"
            Layout.topMargin: 8
            Layout.fillWidth: true
            visible: backupList.count === 0
            text: I18n.pick("لا توجد نسخ احتياطية في مجلد النسخ بعد.", "There are no backups in the backups folder yet.")
            color: Theme.secondaryText
            font.pixelSize: 13 * Theme.textScale
        }

        Column {
            objectName: "backupRows"
            Layout.topMargin: 8
            Layout.fillWidth: true
            spacing: 6

            Repeater {
                model: backupList

                BackupListRow {
                    width: parent.width
                    onRestoreAsked: path => {
                        page.chosenBackup = path
                        restoreDialog.open()
                    }
                    onShowAsked: path => backupList.showInFolder(path)
                }
            }
        }

        AutomaticBackupCard {
            objectName: "automaticCard"
            Layout.topMargin: 24
            Layout.fillWidth: true
        }

        Rectangle {
            Layout.topMargin: 24
            Layout.fillWidth: true
            implicitHeight: panel.implicitHeight + 40
            radius: 12
            color: Qt.rgba(0x3B / 255, 0x82 / 255, 0xF6 / 255, 0.1)

            RowLayout {
                id: panel

                anchors.fill: parent
                anchors.margins: 20
                spacing: 14

                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "info"
                    size: 24
                    color: "#3B82F6"
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    PlainLabel {
                        Layout.fillWidth: true
                        text: I18n.pick("معلومات النسخ الاحتياطي", "Backup Information")
                        color: Theme.mainText
                        font.pixelSize: 15 * Theme.textScale
                        font.weight: 700
                    }

                    // Amber, with the reason, when there is no backup or the last is too old.
                    Rectangle {
                        id: lastBackupLine

                        readonly property bool due: BackupReminder.due
                        readonly property int inset: due ? 10 : 0

                        objectName: "lastBackupLine"
                        Layout.fillWidth: true
                        implicitHeight: lastBackupRow.implicitHeight + inset
                        radius: 8
                        color: due ? Theme.withAlpha(Theme.warning, 0.14) : "transparent"
                        border.width: due ? 1 : 0
                        border.color: Theme.withAlpha(Theme.warning, 0.6)

                        RowLayout {
                            id: lastBackupRow

                            anchors.fill: parent
                            anchors.leftMargin: parent.inset
                            anchors.rightMargin: parent.inset
                            spacing: 8

                            Icon {
                                visible: lastBackupLine.due
                                name: "warning_amber"
                                size: 16
                                color: Theme.warning
                            }

                            PlainLabel {
                                objectName: "lastBackupText"
                                // The time is isolated so that its digits keep their order in Arabic.
                                text: I18n.pick("آخر نسخة:", "Last backup:") + " \u2066" + AppServices.lastBackup + "\u2069"
                                color: lastBackupLine.due ? Theme.mainText : Theme.secondaryText
                                font.pixelSize: 13 * Theme.textScale
                            }

                            PlainLabel {
                                objectName: "backupReminderText"
                                Layout.fillWidth: true
                                visible: lastBackupLine.due
                                text: BackupReminder.age === BackupReminder.NoBackup
                                      ? I18n.pick("لا توجد نسخة احتياطية بعد", "No backup yet")
                                      : I18n.pick("لم يتم إنشاء نسخة احتياطية منذ أكثر من 7 أيام", "No backup in the last 7 days")
                                wrapMode: Text.Wrap
                                color: Theme.mainText
                                font.pixelSize: 13 * Theme.textScale
                                font.weight: 700
                            }
                        }
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: restoreDialog

        objectName: "restoreDialog"
        title: I18n.pick("استعادة النسخة الاحتياطية", "Restore Backup")
        text: I18n.pick("سيتم استبدال جميع البيانات الحالية ببيانات النسخة الاحتياطية. تُحفظ نقطة استعادة للبيانات الحالية أولاً، فيمكن التراجع. هل تريد المتابعة؟",
                        "This will replace ALL current data with the backup data. A restore point of the current data is saved first, so this can be undone. Continue?")
        confirmText: I18n.pick("استعادة نسخة احتياطية", "Restore Backup")
        confirmColor: Theme.warning
        onConfirmed: {
            if (page.chosenBackup !== "") {
                controller.restoreFrom(page.chosenBackup)
                return
            }
            controller.beginRestore()
            restorePicker.open()
        }
    }

    FilePicker {
        id: restorePicker

        objectName: "restorePicker"
        kind: FilePicker.Json
        onPicked: path => controller.restoreFrom(path)
        onCancelled: controller.cancelRestore()
    }
}
