import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// The patient's chart: appointments and prescriptions, newest first, each read a
// screen at a time; a new appointment or prescription for the patient, and on each
// prescription Print, Repeat (a new one written like it) and Edit.
ColumnLayout {
    id: history

    required property patientEntry patient

    function openAppointmentForm() {
        const dialog = appointmentFormComponent.createObject(history)
        dialog.form.choosePatient(patient.id, patient.name, patient.nameAndPhone)
        dialog.open()
    }

    // Without a prescription a new one; with one, `editing` it or repeating it. Stored
    // lines that cannot be read are not in the form: it says so before they are lost.
    function openPrescriptionForm(prescription, editing) {
        const dialog = prescriptionFormComponent.createObject(history)
        dialog.form.choosePatient(patient.id, patient.name, patient.nameAndPhone)
        if (prescription && editing)
            dialog.form.edit(prescription)
        else if (prescription)
            dialog.form.repeat(prescription)
        const unreadable = prescription ? prescription.unreadableNote(I18n.arabic) : ""
        if (unreadable !== "")
            dialog.note = unreadable + I18n.pick("؛ الحفظ يكتب الأدوية المعروضة فقط", "; saving keeps only the medications shown")
        dialog.open()
    }

    spacing: 0

    PatientChart {
        id: chart

        patientId: history.patient.id
    }

    Component {
        id: appointmentFormComponent

        AppointmentFormDialog {
            onClosed: destroy()
        }
    }

    Component {
        id: prescriptionFormComponent

        PrescriptionFormDialog {
            onClosed: destroy()
        }
    }

    PatientSectionTitle {
        Layout.bottomMargin: 12
        text: I18n.pick("السجل", "History")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        TabBar {
            id: tabs

            objectName: "historyTabs"
            Layout.fillWidth: true

            PatientHistoryTab {
                objectName: "appointmentsTab"
                text: I18n.pick("المواعيد", "Appointments")
            }

            PatientHistoryTab {
                objectName: "prescriptionsTab"
                text: I18n.pick("الوصفات الطبية", "Prescriptions")
            }
        }

        ActionButton {
            objectName: "newAppointment"
            look: ActionButton.Outlined
            iconName: "event"
            text: I18n.pick("موعد جديد", "New Appointment")
            onClicked: history.openAppointmentForm()
        }

        ActionButton {
            objectName: "newPrescription"
            look: ActionButton.Outlined
            iconName: "add"
            text: I18n.pick("وصفة جديدة", "New Prescription")
            onClicked: history.openPrescriptionForm(null, false)
        }
    }

    StackLayout {
        Layout.topMargin: 12
        Layout.fillWidth: true
        Layout.preferredHeight: 340
        currentIndex: tabs.currentIndex

        ListPageFrame {
            objectName: "appointmentsFrame"
            controller: chart.appointments
            listObjectName: "appointmentHistory"
            spacing: 8
            emptyIcon: "event_busy"
            emptyTitle: I18n.pick("لا توجد مواعيد", "No appointments")

            delegate: PatientAppointmentRow {
                width: ListView.view.width
            }
        }

        ListPageFrame {
            objectName: "prescriptionsFrame"
            controller: chart.prescriptions
            listObjectName: "prescriptionHistory"
            spacing: 8
            emptyIcon: "receipt_long"
            emptyTitle: I18n.pick("لا توجد وصفات", "No prescriptions")

            delegate: PatientPrescriptionRow {
                width: ListView.view.width
                onRepeatRequested: history.openPrescriptionForm(prescription, false)
                onEditRequested: history.openPrescriptionForm(prescription, true)
            }
        }
    }
}
