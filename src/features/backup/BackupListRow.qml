import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One backup of the list: its kind, time, size and counts, with its two actions.
Rectangle {
    id: row

    required property string path
    required property int kind
    required property string made
    required property string size
    required property bool countsKnown
    required property int patients
    required property int prescriptions
    required property int appointments

    signal restoreAsked(string path)
    signal showAsked(string path)

    readonly property string kindText: kind === BackupListModel.Automatic ? I18n.pick("تلقائية", "Automatic")
                                       : kind === BackupListModel.RestorePoint ? I18n.pick("نقطة استعادة", "Restore point")
                                       : I18n.pick("يدوية", "Manual")
    readonly property string countsText: countsKnown
                                         ? I18n.pick(patients + " مريض، " + appointments + " موعد، " + prescriptions + " وصفة",
                                                     patients + " patients, " + appointments + " appointments, " + prescriptions + " prescriptions")
                                         : I18n.pick("الأعداد غير معروفة", "Counts unknown")

    implicitHeight: rowLayout.implicitHeight + 20
    radius: 10
    color: Theme.innerTile

    RowLayout {
        id: rowLayout

        anchors.fill: parent
        anchors.margins: 10
        spacing: 12

        Icon {
            name: row.kind === BackupListModel.RestorePoint ? "restore" : row.kind === BackupListModel.Automatic ? "schedule" : "backup"
            size: 20
            color: Theme.primary
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            PlainLabel {
                objectName: "backupRowTitle"
                Layout.fillWidth: true
                // The time is isolated so that its digits keep their order in Arabic.
                text: row.kindText + " \u2014 \u2066" + row.made + "\u2069 \u2014 \u2066" + row.size + "\u2069"
                color: Theme.mainText
                font.pixelSize: 14 * Theme.textScale
                font.weight: 600
            }

            PlainLabel {
                objectName: "backupRowCounts"
                Layout.fillWidth: true
                text: row.countsText
                elide: Text.ElideRight
                color: Theme.secondaryText
                font.pixelSize: 13 * Theme.textScale
            }
        }

        ActionButton {
            objectName: "showBackupInFolder"
            look: ActionButton.Text
            iconName: "folder_open"
            text: I18n.pick("إظهار في المجلد", "Show in folder")
            Accessible.name: I18n.pick("إظهار في المجلد: ", "Show in folder: ") + row.kindText + " " + row.made
            onClicked: row.showAsked(row.path)
        }

        ActionButton {
            objectName: "restoreBackupRow"
            look: ActionButton.Outlined
            iconName: "settings_backup_restore"
            text: I18n.pick("استعادة", "Restore")
            Accessible.name: I18n.pick("استعادة: ", "Restore: ") + row.kindText + " " + row.made
            onClicked: row.restoreAsked(row.path)
        }
    }
}
