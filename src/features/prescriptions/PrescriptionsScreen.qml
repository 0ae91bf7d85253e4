import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Page 2, the written prescriptions, newest first: the header with their count and
// the new-prescription button, then the cards (or the spinner, an empty panel, or
// the error panel of a clinic whose records cannot be read). It owns the page's
// PrescriptionsController; the form saves through an editor of its own, and the list
// follows the store. Successes show on green, failures on red.
ScreenPage {
    id: screen

    function openForm() {
        formComponent.createObject(screen).open()
    }

    function confirmDelete(prescription) {
        deleteDialog.prescription = prescription
        deleteDialog.open()
    }

    controller: PrescriptionsController {
        id: written
    }

    Component {
        id: formComponent

        PrescriptionFormDialog {
            onClosed: destroy()
        }
    }

    // A click meant for one card must not delete another that slides under the pointer.
    ConfirmDialog {
        id: deleteDialog

        property prescriptionEntry prescription
        // The name kept apart, so that a name in the other script reads in its place.
        readonly property string patientName: "\u2068" + prescription.patientName + "\u2069"

        objectName: "deleteDialog"
        title: I18n.pick("حذف الوصفة الطبية", "Delete Prescription")
        text: I18n.pick("هل أنت متأكد من حذف وصفة \"" + patientName + "\" بتاريخ " + prescription.dateLine + "؟",
                        "Delete the prescription of \"" + patientName + "\" written " + prescription.dateLine + "?")
        confirmText: I18n.pick("حذف", "Delete")
        confirmColor: Theme.danger
        onConfirmed: written.remove(prescription.id)
    }

    Component {
        id: addAction

        ActionButton {
            objectName: "emptyNewPrescription"
            iconName: "add"
            text: I18n.pick("وصفة جديدة", "New Prescription")
            onClicked: screen.openForm()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ColumnLayout {
                spacing: 4

                PageTitle {
                    text: I18n.pick("الوصفات الطبية", "Prescriptions")
                }

                CountLine {
                    objectName: "countLine"
                    controller: written
                    words: I18n.pick("وصفة طبية", "prescriptions")
                }
            }

            Item { Layout.fillWidth: true }

            ActionButton {
                objectName: "newPrescription"
                iconName: "add"
                text: I18n.pick("وصفة جديدة", "New Prescription")
                onClicked: screen.openForm()
            }
        }

        ListPageFrame {
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: written
            listObjectName: "prescriptionList"
            spacing: 12
            emptyIcon: "receipt_long"
            emptyTitle: I18n.pick("لا توجد وصفات طبية", "No prescriptions yet")
            emptyMessage: I18n.pick("أنشئ أول وصفة طبية للمريض.", "Create your first prescription.")
            emptyAction: addAction
            onBackupRequested: screen.backupRequested()

            // Cards of the first screenful come in one after the other; cards built
            // later by scrolling fade in at once.
            delegate: PrescriptionCard {
                required property int index
                readonly property int staggeredCards: Math.ceil(ListView.view.height / 120) + 1

                width: ListView.view.width
                entranceDelay: index > 0 && index < staggeredCards ? index * 50 : 0
                onDeleteRequested: screen.confirmDelete(prescription)
            }
        }
    }
}
