import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// Page 1, the patient register: the header with the count of listed patients, the
// search box, and the list (or the spinner, an empty panel, or the error panel of a
// clinic whose records cannot be read). It owns the page's PatientsController and
// hands it to the dialogs it opens.
Item {
    id: screen

    readonly property bool ready: controller.listLoaded
    readonly property string loadError: controller.loadError
    readonly property PatientsController controller: controller
    // Neither loading nor failed: the list, or the empty panel, is what there is.
    readonly property bool listRead: !controller.isLoading && controller.loadError === ""

    // The error panel sends the user to the backup page.
    signal backupRequested()

    // With no properties the form adds a patient; with { patient } it edits that one.
    function openForm(properties) {
        formComponent.createObject(screen, properties).open()
    }

    function openDetails(patient) {
        detailsComponent.createObject(screen, { patient: patient }).open()
    }

    function confirmDelete(patient) {
        deleteDialog.patient = patient
        deleteDialog.open()
    }

    PatientsController {
        id: controller

        Component.onCompleted: load()
        onStateChanged: {
            if (successMessage !== "")
                MessageBars.showSuccess(successMessage)
            if (errorMessage !== "")
                MessageBars.showFailure(errorMessage)
        }
    }

    Component {
        id: formComponent

        PatientFormDialog {
            controller: screen.controller
            onClosed: destroy()
        }
    }

    Component {
        id: detailsComponent

        PatientDetailsDialog {
            onClosed: destroy()
        }
    }

    ConfirmDialog {
        id: deleteDialog

        property patientEntry patient

        objectName: "deleteDialog"
        title: I18n.pick("حذف المريض", "Delete Patient")
        text: patient.deleteQuestion
        confirmText: I18n.pick("حذف", "Delete")
        confirmColor: Theme.danger
        onConfirmed: controller.remove(patient.id)
    }

    Component {
        id: addAction

        ActionButton {
            objectName: "emptyAddPatient"
            iconName: "add"
            text: I18n.pick("إضافة مريض", "Add Patient")
            onClicked: screen.openForm({})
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
                    text: I18n.pick("المرضى", "Patients")
                }

                PlainLabel {
                    objectName: "countLine"
                    // A count of unread records would say the clinic is empty.
                    visible: controller.loadError === ""
                    // Under a search it counts the matches, not the register.
                    text: controller.patientCount + " " + (controller.searchQuery.trim() === ""
                                                           ? I18n.pick("مريض مسجل", "registered patients")
                                                           : I18n.pick("نتيجة", "found"))
                    color: Theme.secondaryText
                    font.pixelSize: 14
                }
            }

            Item { Layout.fillWidth: true }

            ActionButton {
                objectName: "addPatient"
                iconName: "person_add"
                text: I18n.pick("إضافة مريض", "Add Patient")
                onClicked: screen.openForm({})
            }
        }

        Rectangle {
            Layout.topMargin: 20
            Layout.fillWidth: true
            implicitHeight: searchField.implicitHeight
            radius: 12
            color: Theme.surface
            border.width: 1
            border.color: Theme.outline

            Icon {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: 22
                color: Theme.secondaryText
            }

            TextField {
                id: searchField

                objectName: "searchField"
                anchors.fill: parent
                // A name and a phone are far shorter; a long paste is not searched whole.
                maximumLength: 200
                leftPadding: I18n.arabic ? 16 : 52
                rightPadding: I18n.arabic ? 52 : 16
                topPadding: 16
                bottomPadding: 16
                placeholderText: I18n.pick("بحث بالاسم أو رقم الهاتف...", "Search by name or phone...")
                placeholderTextColor: Theme.faintText
                horizontalAlignment: TextInput.AlignLeft
                color: Theme.mainText
                font.pixelSize: 15
                selectByMouse: true
                background: null
                onTextChanged: controller.search(text)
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
                visible: screen.listRead && controller.patientCount === 0
                icon: "people_outline"
                title: I18n.pick("لا يوجد مرضى", "No patients found")
                message: controller.searchQuery !== ""
                         ? I18n.pick("جرّب كلمة بحث مختلفة.", "Try a different search term.")
                         : I18n.pick("ابدأ بإضافة أول مريض.", "Start by adding your first patient.")
                action: controller.searchQuery !== "" ? null : addAction
            }

            Rectangle {
                anchors.fill: parent
                visible: screen.listRead && controller.patientCount > 0
                radius: 16
                color: Theme.cardSurface
                border.width: 1
                border.color: Theme.cardBorder

                ListView {
                    id: list

                    // Rows of the first screenful come in one after the other; rows
                    // built later by scrolling fade in at once.
                    readonly property int staggeredRows: Math.ceil(height / 72) + 1

                    objectName: "patientList"
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: controller.patients

                    ScrollBar.vertical: ScrollBar {}

                    ListStartOnNewList { view: list }

                    delegate: PatientRow {
                        width: list.width
                        entranceDelay: index > 0 && index < list.staggeredRows ? index * 30 : 0
                        last: index === list.count - 1
                        onDetailsRequested: screen.openDetails(patient)
                        onEditRequested: screen.openForm({ patient: patient })
                        onDeleteRequested: screen.confirmDelete(patient)
                    }
                }
            }
        }
    }
}
