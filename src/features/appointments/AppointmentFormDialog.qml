import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Books an appointment, or edits one (form.edit): patient (searched as typed), date,
// time (typed or picked), type, duration and notes. Modal, and not closed by a click
// outside; with changes, closing asks first. Save checks the fields and closes once
// the appointment is stored; a time that overlaps a scheduled appointment is named in
// an amber note first, and a second save books anyway. A save that fails says why
// inside the form, which keeps every value.
//   AppointmentFormDialog { onAppointmentSaved: (id, day) => ...; onClosed: destroy() }
FormDialog {
    id: dialog

    readonly property AppointmentForm form: form

    // Once stored, before the dialog closes: the appointment and its day.
    signal appointmentSaved(string id, string day)

    objectName: "appointmentForm"
    title: form.editing ? I18n.pick("تعديل الموعد", "Edit Appointment") : I18n.pick("تحديد موعد", "Schedule Appointment")
    subtitle: form.editing ? I18n.pick("غيّر المريض أو الموعد أو تفاصيله", "Change the patient, the time or the details")
                           : I18n.pick("اختر المريض والوقت", "Choose the patient and the time")
    iconName: form.editing ? "edit_calendar" : "event"
    saveIconName: form.editing ? "save" : "event_available"
    saveText: form.overlapping ? I18n.pick("حجز على أي حال", "Book Anyway")
            : form.editing ? I18n.pick("حفظ التعديلات", "Save Changes")
            : I18n.pick("تحديد موعد", "Schedule Appointment")
    note: form.overlapping
          ? I18n.pick("هذا الوقت يتداخل مع موعد ", "This time overlaps the appointment of ")
            + "\u2068" + form.overlapPatient + "\u2069" + I18n.pick(" الساعة ", " at ")
            + "\u2068" + form.overlapTime + "\u2069"
            + I18n.pick(". هل تحجزه على أي حال؟", ". Book it anyway?")
          : ""
    width: 560
    maximumHeight: 700
    hasChanges: form.hasChanges

    failure: form.saveFailure
    saving: form.saving

    onAboutToShow: form.keepAsOpened()
    onSaveRequested: form.save()

    AppointmentForm {
        id: form

        onSaved: {
            dialog.appointmentSaved(form.savedId, form.savedDate)
            dialog.close()
        }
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
            errorText: form.dateInPast ? I18n.pick("هذا اليوم قد مضى", "This day is in the past")
                     : form.dateMissing && form.date === "" ? I18n.pick("مطلوب", "Required") : ""
            onEdited: text => form.date = text
        }

        TimeField {
            objectName: "timeField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: I18n.pick("الوقت", "Time") + " *"
            text: form.time
            errorText: form.timeMissing ? I18n.pick("مطلوب", "Required")
                     : form.timeInvalid ? I18n.pick("وقت غير صالح، مثل 14:30 أو 2:30 PM", "Not a time: type 14:30 or 2:30 PM") : ""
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
