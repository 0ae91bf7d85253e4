import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// Page 2, the written prescriptions, newest first: the header with their count and
// the new-prescription button, then the cards (or the spinner, an empty panel, or
// the error panel of a clinic whose records cannot be read). It owns the page's
// PrescriptionsController and hands it to the form. Successes show on green,
// failures on red.
Item {
    id: screen

    readonly property bool ready: controller.listLoaded
    readonly property string loadError: controller.loadError
    readonly property PrescriptionsController controller: controller
    // Neither loading nor failed: the list, or the empty panel, is what there is.
    readonly property bool listRead: !controller.isLoading && controller.loadError === ""

    // The error panel sends the user to the backup page.
    signal backupRequested()

    function openForm() {
        formComponent.createObject(screen).open()
    }

    PrescriptionsController {
        id: controller

        onStateChanged: {
            if (successMessage !== "")
                MessageBars.showSuccess(successMessage)
            if (errorMessage !== "")
                MessageBars.showFailure(errorMessage)
        }
    }

    Component {
        id: formComponent

        PrescriptionFormDialog {
            controller: screen.controller
            onClosed: destroy()
        }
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

                PlainLabel {
                    objectName: "countLine"
                    // A count of unread records would say the clinic has none.
                    visible: controller.loadError === ""
                    text: controller.prescriptionCount + " " + I18n.pick("وصفة طبية", "prescriptions")
                    color: Theme.secondaryText
                    font.pixelSize: 14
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

        Item {
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "loadingIndicator"
                anchors.centerIn: parent
                visible: controller.isLoading
            }

            LoadErrorPanel {
                objectName: "loadErrorPanel"
                anchors.fill: parent
                visible: !controller.isLoading && controller.loadError !== ""
                error: controller.loadError
                onBackupRequested: screen.backupRequested()
            }

            EmptyStatePanel {
                objectName: "emptyPanel"
                anchors.fill: parent
                visible: screen.listRead && controller.prescriptionCount === 0
                icon: "receipt_long"
                title: I18n.pick("لا توجد وصفات طبية", "No prescriptions yet")
                message: I18n.pick("أنشئ أول وصفة طبية للمريض.", "Create your first prescription.")
                action: addAction
            }

            ListView {
                id: list

                // Cards of the first screenful come in one after the other; cards
                // built later by scrolling fade in at once.
                readonly property int staggeredCards: Math.ceil(height / 120) + 1

                objectName: "prescriptionList"
                anchors.fill: parent
                visible: screen.listRead && controller.prescriptionCount > 0
                clip: true
                spacing: 12
                boundsBehavior: Flickable.StopAtBounds
                model: controller.prescriptions

                ScrollBar.vertical: ScrollBar {}

                ListStartOnNewList { view: list }

                delegate: PrescriptionCard {
                    required property int index

                    width: list.width
                    entranceDelay: index > 0 && index < list.staggeredCards ? index * 50 : 0
                    onDeleteRequested: controller.remove(prescription.id)
                }
            }
        }
    }
}
