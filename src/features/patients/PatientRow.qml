import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One patient of the register: initials, name, and a line with the phone, the
// gender badge and the age; edit and delete buttons at the end. A tap anywhere
// else opens the details.
ItemDelegate {
    id: row

    required property patientEntry patient
    required property int index
    property int entranceDelay: 0
    property bool last: false

    signal detailsRequested
    signal editRequested
    signal deleteRequested

    readonly property color accent: Theme.brand

    leftPadding: 16
    rightPadding: 8
    topPadding: 12
    bottomPadding: 12
    hoverEnabled: true
    Accessible.name: patient.spokenSummary(I18n.arabic)
    onClicked: detailsRequested()

    EntranceEffect {
        target: row
        delay: row.entranceDelay
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 12
            color: Theme.withAlpha(row.accent, row.pressed ? 0.08 : row.hovered ? 0.04 : 0)
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            visible: !row.last
            color: Theme.cardBorder
        }
    }

    contentItem: RowLayout {
        spacing: 16

        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            color: Theme.withAlpha(row.accent, 0.1)

            PlainLabel {
                anchors.centerIn: parent
                text: row.patient.initials
                color: row.accent
                font.pixelSize: 15 * Theme.textScale
                font.weight: 700
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            PlainLabel {
                objectName: "patientName"
                Layout.fillWidth: true
                text: row.patient.name
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: Theme.mainText
                font.pixelSize: 16 * Theme.textScale
                font.weight: 600
            }

            // Keeps its height when empty, like every other row's subtitle.
            Row {
                Layout.minimumHeight: 20
                spacing: 0

                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.patient.phone !== ""
                    // Left to right in both languages, so "+1 555 0134" keeps its order.
                    text: "\u200E" + row.patient.phone
                    color: Theme.secondaryText
                    font.pixelSize: 13 * Theme.textScale
                }

                Item {
                    width: 12
                    height: 1
                    visible: row.patient.hasGender
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.patient.hasGender
                    width: genderLabel.implicitWidth + 12
                    height: genderLabel.implicitHeight + 2
                    radius: 6
                    color: Theme.withAlpha(row.accent, 0.1)

                    PlainLabel {
                        id: genderLabel

                        anchors.centerIn: parent
                        text: row.patient.gender
                        color: row.accent
                        font.pixelSize: 11 * Theme.textScale
                    }
                }

                Item {
                    width: 8
                    height: 1
                    visible: row.patient.ageLabel !== ""
                }

                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.patient.ageLabel !== ""
                    text: row.patient.ageLabel
                    color: Theme.secondaryText
                    font.pixelSize: 12 * Theme.textScale
                }
            }
        }

        PatientIconButton {
            objectName: "editPatient"
            iconName: "edit"
            iconColor: row.accent
            toolTipText: I18n.pick("تعديل", "Edit")
            onClicked: row.editRequested()
        }

        PatientIconButton {
            objectName: "deletePatient"
            iconName: "delete_outline"
            iconColor: Theme.danger
            toolTipText: I18n.pick("حذف", "Delete")
            onClicked: row.deleteRequested()
        }
    }
}
