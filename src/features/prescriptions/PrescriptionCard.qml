import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One written prescription: the patient and the time it was written, Print and
// Delete, the diagnosis, and the first three medications with a count of the rest
// and of the lines that could not be read.
Rectangle {
    id: card

    required property prescriptionEntry prescription
    property int entranceDelay: 0

    signal deleteRequested

    implicitHeight: content.implicitHeight + 40
    Accessible.role: Accessible.ListItem
    Accessible.name: prescription.spokenSummary(I18n.arabic)
    radius: 16
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.cardBorder

    EntranceEffect {
        target: card
        delay: card.entranceDelay
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 20
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Rectangle {
                implicitWidth: 48
                implicitHeight: 48
                radius: 12
                color: Theme.withAlpha(Theme.brand, 0.1)

                Icon {
                    anchors.centerIn: parent
                    name: "receipt_long"
                    size: 24
                    color: Theme.brand
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                PlainLabel {
                    objectName: "patientName"
                    Layout.fillWidth: true
                    text: card.prescription.patientName
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: Theme.mainText
                    font.pixelSize: 16 * Theme.textScale
                    font.weight: 600
                }

                PlainLabel {
                    objectName: "dateLine"
                    Layout.fillWidth: true
                    // Written left to right in both languages, as in English.
                    text: "\u2066" + card.prescription.dateLine + "\u2069"
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.secondaryText
                    font.pixelSize: 12 * Theme.textScale
                }
            }

            PrescriptionPrintButton {
                prescription: card.prescription
            }

            ActionButton {
                objectName: "deleteButton"
                look: ActionButton.Text
                accent: Theme.danger
                iconName: "delete_outline"
                text: I18n.pick("حذف", "Delete")
                onClicked: card.deleteRequested()
            }
        }

        Rectangle {
            objectName: "diagnosisBox"
            Layout.topMargin: 12
            Layout.fillWidth: true
            visible: card.prescription.diagnosis !== ""
            implicitHeight: diagnosisRow.implicitHeight + 24
            radius: 10
            color: Theme.innerTile

            RowLayout {
                id: diagnosisRow

                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "medical_information"
                    size: 18
                    color: Theme.secondaryText
                }

                PlainLabel {
                    objectName: "diagnosisText"
                    Layout.fillWidth: true
                    // In Arabic the line runs right to left with the Latin label kept whole
                    // at its start, so the label comes before the diagnosis it names.
                    text: I18n.arabic ? "\u200F\u2066Dx:\u2069 " + card.prescription.diagnosis
                                      : "Dx: " + card.prescription.diagnosis
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: Theme.mainText
                    font.pixelSize: 13 * Theme.textScale
                }
            }
        }

        ColumnLayout {
            Layout.topMargin: 12
            Layout.fillWidth: true
            visible: card.prescription.summaryLines.length > 0
            spacing: 4

            Repeater {
                model: card.prescription.summaryLines

                RowLayout {
                    required property string modelData

                    Layout.fillWidth: true
                    spacing: 8

                    // Beside the first line of a summary that wraps, not between its lines.
                    Rectangle {
                        objectName: "summaryBullet"
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: (summary.contentHeight / Math.max(summary.lineCount, 1) - height) / 2
                        implicitWidth: 6
                        implicitHeight: 6
                        radius: 3
                        color: Theme.brand
                    }

                    PlainLabel {
                        id: summary

                        objectName: "summaryLine"
                        Layout.fillWidth: true
                        // The line runs the interface's way: its pieces are isolated, so
                        // nothing in them decides its direction.
                        text: (I18n.arabic ? "\u200F" : "\u200E") + modelData
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: Theme.secondaryText
                        font.pixelSize: 13 * Theme.textScale
                    }
                }
            }

            PlainLabel {
                objectName: "moreLine"
                visible: card.prescription.moreCount > 0
                text: "+" + card.prescription.moreCount + " " + I18n.pick("دواء إضافي", "more medications")
                color: Theme.brand
                font.pixelSize: 12 * Theme.textScale
                font.weight: 500
            }
        }

        // Lines of the stored list that could not be read are not left out silently.
        RowLayout {
            objectName: "unreadableNote"
            Layout.topMargin: 8
            Layout.fillWidth: true
            visible: unreadableText.text !== ""
            spacing: 6

            Icon {
                Layout.alignment: Qt.AlignTop
                name: "warning_amber"
                size: 16
                color: Theme.warning
            }

            PlainLabel {
                id: unreadableText

                objectName: "unreadableText"
                Layout.fillWidth: true
                text: card.prescription.unreadableNote(I18n.arabic)
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.mainText
                font.pixelSize: 12 * Theme.textScale
                font.weight: 600
            }
        }
    }
}
