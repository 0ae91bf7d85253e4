import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One prescription of a patient's chart: when it was written, Print, Repeat and Edit,
// the diagnosis, and its medicines.
Rectangle {
    id: row

    required property prescriptionEntry prescription

    signal repeatRequested
    signal editRequested

    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.ListItem
    Accessible.name: prescription.spokenSummary(I18n.arabic)
    radius: 12
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.cardBorder

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            Icon {
                name: "receipt_long"
                size: 16
                color: Theme.brand
            }

            PlainLabel {
                objectName: "prescriptionDate"
                Layout.fillWidth: true
                // Written left to right in both languages, as in English.
                text: "\u2066" + row.prescription.dateLine + "\u2069"
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: Theme.mainText
                font.pixelSize: 14 * Theme.textScale
                font.weight: 600
            }

            PrescriptionPrintButton {
                prescription: row.prescription
            }

            ActionButton {
                objectName: "repeatButton"
                look: ActionButton.Text
                iconName: "replay"
                text: I18n.pick("تكرار", "Repeat")
                onClicked: row.repeatRequested()
            }

            ActionButton {
                objectName: "editButton"
                look: ActionButton.Text
                iconName: "edit"
                text: I18n.pick("تعديل", "Edit")
                onClicked: row.editRequested()
            }
        }

        PlainLabel {
            objectName: "prescriptionDiagnosis"
            Layout.fillWidth: true
            visible: row.prescription.diagnosis !== ""
            // In Arabic the Latin label is kept whole at the line's start.
            text: I18n.arabic ? "\u200F\u2066Dx:\u2069 " + row.prescription.diagnosis
                              : "Dx: " + row.prescription.diagnosis
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.mainText
            font.pixelSize: 13 * Theme.textScale
        }

        Repeater {
            model: row.prescription.summaryLines

            PlainLabel {
                required property string modelData

                objectName: "prescriptionMedicine"
                Layout.fillWidth: true
                // The pieces are isolated: the line runs the interface's way.
                text: (I18n.arabic ? "\u200F• " : "\u200E• ") + modelData
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.secondaryText
                font.pixelSize: 13 * Theme.textScale
            }
        }

        PlainLabel {
            visible: row.prescription.moreCount > 0
            text: "+" + row.prescription.moreCount + " " + I18n.pick("دواء إضافي", "more medications")
            color: Theme.brand
            font.pixelSize: 12 * Theme.textScale
        }
    }
}
