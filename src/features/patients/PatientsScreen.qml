import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Page 1, the patient register: the header with the count of listed patients, the
// search box, and the list (or the spinner, an empty panel, or the error panel of a
// clinic whose records cannot be read). It owns the page's PatientsController; the
// forms save through an editor of their own, and the list follows the store.
ScreenPage {
    id: screen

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

    controller: PatientsController {
        id: patients
    }

    Component {
        id: formComponent

        PatientFormDialog {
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
        onConfirmed: patients.remove(patient.id)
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

                CountLine {
                    objectName: "countLine"
                    controller: patients
                    // Under a search it counts the matches, not the register.
                    words: patients.searchQuery.trim() === "" ? I18n.pick("مريض مسجل", "registered patients")
                                                             : I18n.pick("نتيجة", "found")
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
                Accessible.name: I18n.pick("بحث في المرضى", "Search patients")
                Accessible.description: placeholderText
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
                font.pixelSize: 15 * Theme.textScale
                selectByMouse: true
                background: null
                onTextChanged: patients.searchFor(text)
            }
        }

        ListPageFrame {
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: patients
            listObjectName: "patientList"
            framed: true
            emptyIcon: "people_outline"
            emptyTitle: I18n.pick("لا يوجد مرضى", "No patients found")
            emptyMessage: patients.searchQuery !== ""
                          ? I18n.pick("جرّب كلمة بحث مختلفة.", "Try a different search term.")
                          : I18n.pick("ابدأ بإضافة أول مريض.", "Start by adding your first patient.")
            emptyAction: patients.searchQuery !== "" ? null : addAction
            onBackupRequested: screen.backupRequested()

            // Rows of the first screenful come in one after the other; rows built later
            // by scrolling fade in at once.
            delegate: PatientRow {
                readonly property int staggeredRows: Math.ceil(ListView.view.height / 72) + 1

                width: ListView.view.width
                entranceDelay: index > 0 && index < staggeredRows ? index * 30 : 0
                last: index === ListView.view.count - 1
                onDetailsRequested: screen.openDetails(patient)
                onEditRequested: screen.openForm({ patient: patient })
                onDeleteRequested: screen.confirmDelete(patient)
            }
        }
    }
}
