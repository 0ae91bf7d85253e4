import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Every filled-in field of one patient, read-only, under a gradient header with the
// initials, the name and the phone, then the patient's chart (PatientHistory). The
// field labels are English in both languages; a click outside closes it.
ModalDialog {
    id: dialog

    required property patientEntry patient

    objectName: "patientDetails"
    // The name a screen reader gives the dialog; the header below shows it its own way.
    title: patient.name
    width: 760
    maximumHeight: 760
    padding: 0
    topPadding: 0

    header: Item {
        implicitHeight: headerRow.implicitHeight + 48
        clip: true

        // Rounded at the top like the dialog, square where it meets the body.
        GradientBox {
            width: parent.width
            height: parent.height + 20
            radius: 20
        }

        RowLayout {
            id: headerRow

            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            Rectangle {
                implicitWidth: 56
                implicitHeight: 56
                radius: 28
                color: Qt.rgba(1, 1, 1, 0.2)

                PlainLabel {
                    anchors.centerIn: parent
                    text: dialog.patient.initials
                    color: "white"
                    font.pixelSize: 22 * Theme.textScale
                    font.weight: 800
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                PlainLabel {
                    objectName: "detailsName"
                    Layout.fillWidth: true
                    text: dialog.patient.name
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: "white"
                    font.pixelSize: 20 * Theme.textScale
                    font.weight: 700
                }

                PlainLabel {
                    objectName: "detailsPhone"
                    Layout.fillWidth: true
                    visible: dialog.patient.hasPhone
                    text: "\u200E" + dialog.patient.phone
                    horizontalAlignment: Text.AlignLeft
                    color: Qt.rgba(1, 1, 1, 0.8)
                    font.pixelSize: 14 * Theme.textScale
                }
            }

            PatientIconButton {
                objectName: "detailsClose"
                Layout.alignment: Qt.AlignTop
                iconName: "close"
                iconColor: "white"
                toolTipText: I18n.pick("إغلاق", "Close")
                onClicked: dialog.close()
            }
        }
    }

    contentItem: Flickable {
        implicitHeight: body.implicitHeight + 48
        contentHeight: body.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: body

            x: 24
            y: 24
            width: parent.width - 48
            spacing: 0

            PatientDetailsSection {
                objectName: "personalSection"
                Layout.fillWidth: true
                title: "Personal Information"
                rows: dialog.patient.personalDetails
            }

            Item { implicitHeight: 20 }

            PatientDetailsSection {
                objectName: "medicalSection"
                Layout.fillWidth: true
                title: "Medical Information"
                rows: dialog.patient.medicalDetails
            }

            Item { implicitHeight: 20 }

            PatientHistory {
                objectName: "patientHistory"
                Layout.fillWidth: true
                patient: dialog.patient
            }
        }
    }
}
