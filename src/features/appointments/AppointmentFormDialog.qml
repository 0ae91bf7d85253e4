import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Books an appointment: patient (searched as typed), date, time, type, duration and
// notes. Modal, and not closed by a click outside; Save checks the fields and closes
// once the booking is stored; a booking that fails says why inside the form, which
// keeps every value.
//   AppointmentFormDialog { onClosed: destroy() }
FormDialog {
    id: dialog

    readonly property AppointmentForm form: form

    objectName: "appointmentForm"
    title: I18n.pick("تحديد موعد", "Schedule Appointment")
    subtitle: I18n.pick("اختر المريض والوقت", "Choose the patient and the time")
    iconName: "event"
    saveIconName: "event_available"
    saveText: I18n.pick("تحديد موعد", "Schedule Appointment")
    width: 560
    maximumHeight: 700

    failure: form.saveFailure
    saving: form.saving

    onSaveRequested: form.save()

    AppointmentForm {
        id: form

        onSaved: dialog.close()
    }

    PatientField {
        objectName: "patientField"
        Layout.fillWidth: true
        label: I18n.pick("المريض", "Patient") + " *"
        patientId: form.patientId
        patientLabel: form.patientLabel
        errorText: form.patientMissing && form.patientId === "" ? I18n.pick("اختر مريضاً", "Select a patient") : ""
        onChosen: (id, name, label) => form.choosePatient(id, name, label)
    }

    RowLayout {
        Layout.topMargin: 14
        Layout.fillWidth: true
        spacing: 14

        DateField {
            objectName: "dateField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: I18n.pick("التاريخ", "Date") + " *"
            iconName: "event"
            text: form.date
            firstDate: form.firstDate
            lastDate: form.lastDate
            defaultDate: form.firstDate
            refused: form.dateInvalid
            errorText: form.dateMissing && form.date === "" ? I18n.pick("مطلوب", "Required") : ""
            onEdited: text => form.date = text
        }

        TimeField {
            objectName: "timeField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: I18n.pick("الوقت", "Time") + " *"
            text: form.time
            errorText: form.timeMissing ? I18n.pick("مطلوب", "Required") : ""
            onEdited: text => form.time = text
        }
    }

    RowLayout {
        Layout.topMargin: 14
        Layout.fillWidth: true
        spacing: 14

        FormChoice {
            objectName: "typeChoice"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: I18n.pick("نوع الموعد", "Appointment Type")
            iconName: "category"
            options: form.typeChoices
            currentIndex: form.typeIndex
            onPicked: index => form.chooseType(index)
        }

        FormChoice {
            objectName: "durationChoice"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: I18n.pick("المدة", "Duration")
            iconName: "timer"
            options: form.durationChoices.map(minutes => minutes + " " + I18n.pick("دقيقة", "min"))
            currentIndex: form.durationIndex
            onPicked: index => form.chooseDuration(index)
        }
    }

    FormField {
        objectName: "notesField"
        Layout.topMargin: 14
        Layout.fillWidth: true
        label: I18n.pick("ملاحظات", "Notes")
        iconName: "note"
        lines: 2
        text: form.notes
        onEdited: text => form.notes = text
    }
}
