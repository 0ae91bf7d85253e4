import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Writes a new prescription, or edits one (form.edit): the patient (searched as
// typed), the diagnosis, one or more medications and notes. Modal, and not closed by
// a click outside; Save checks the input and closes once the prescription is stored;
// a save that fails says why inside the form, which keeps every value.
// Several of its texts are the same in both languages, as the clinic writes them.
FormDialog {
    id: dialog

    readonly property PrescriptionForm form: form

    // The keyboard was in the removed row: it goes on to the row now in its place,
    // or the new last one, instead of being lost and starting again at the top.
    function removeRow(index) {
        form.rows.removeRow(index)
        const next = rowEditors.itemAt(Math.min(index, form.rows.count - 1))
        if (next)
            next.focusName()
    }

    // A new row takes the keyboard in its name, and the form scrolls to it.
    function addRow() {
        form.rows.addRow()
        rowEditors.itemAt(form.rows.count - 1).focusWhenPlaced = true
    }

    objectName: "prescriptionForm"
    width: 700
    maximumHeight: 750
    title: form.editing ? I18n.pick("تعديل الوصفة", "Edit Prescription") : "وصفة طبية جديدة"
    subtitle: form.editing ? I18n.pick("عدّل الوصفة ثم احفظها", "Change the prescription and save it")
                           : "أنشئ وصفة طبية جديدة للمريض"
    iconName: form.editing ? "edit_note" : "receipt_long"
    saveIconName: "save"
    saveText: form.editing ? I18n.pick("حفظ التعديلات", "Save Changes") : "حفظ الوصفة"
    cancelText: "إلغاء"

    hasChanges: form.hasChanges
    failure: form.saveFailure
    saving: form.saving

    onAboutToShow: form.keepAsOpened()
    onSaveRequested: form.save()

    PrescriptionForm {
        id: form

        onSaved: dialog.close()
        onWarningsToConfirm: warnings => {
            warningDialog.text = I18n.pick("هذه الوصفة فيها ما يستدعي الانتباه:\n", "This prescription needs a second look:\n")
                + warnings + I18n.pick("\nهل تريد حفظها رغم ذلك؟", "\nSave it anyway?")
            warningDialog.open()
        }
    }

    // Asked once more when a row concerns a recorded allergy or repeats another.
    ConfirmDialog {
        id: warningDialog

        objectName: "warningDialog"
        title: I18n.pick("تحذير", "Warning")
        confirmText: I18n.pick("حفظ رغم ذلك", "Save anyway")
        confirmColor: Theme.warning
        onConfirmed: form.saveDespiteWarnings()
    }

    PatientField {
        objectName: "patientField"
        Layout.fillWidth: true
        label: "اختر المريض *"
        patientId: form.patientId
        patientLabel: form.patientLabel
        errorText: form.patientMissing ? "يرجى اختيار مريض" : ""
        onChosen: (id, name, label) => form.choosePatient(id, name, label)
    }

    FormNotice {
        objectName: "allergyBand"
        Layout.topMargin: 12
        Layout.fillWidth: true
        text: form.allergies === "" ? "" : I18n.pick("حساسية: ", "Allergies: ") + "\u2068" + form.allergies + "\u2069"
        iconName: "warning_amber"
        tint: Theme.warning
    }

    FormField {
        objectName: "diagnosisField"
        Layout.topMargin: 14
        Layout.fillWidth: true
        label: I18n.pick("التشخيص", "Diagnosis")
        iconName: "medical_information"
        text: form.diagnosis
        onEdited: text => form.diagnosis = text
    }

    RowLayout {
        Layout.topMargin: 20
        Layout.fillWidth: true

        PlainLabel {
            Layout.fillWidth: true
            text: I18n.pick("الأدوية", "Medications")
            horizontalAlignment: Text.AlignLeft
            color: Theme.mainText
            font.pixelSize: 16 * Theme.textScale
            font.weight: 700
        }

        ActionButton {
            objectName: "addMedication"
            look: ActionButton.Outlined
            iconName: "add"
            text: I18n.pick("إضافة دواء", "Add Medication")
            onClicked: dialog.addRow()
        }
    }

    Repeater {
        id: rowEditors

        model: form.rows

        MedicationRowEditor {
            objectName: "medicationRow" + index
            Layout.topMargin: 12
            Layout.fillWidth: true
            prescriptionForm: dialog.form
            onRemoveClicked: dialog.removeRow(index)
        }
    }

    FormField {
        objectName: "notesField"
        Layout.topMargin: 16
        Layout.fillWidth: true
        label: I18n.pick("ملاحظات", "Notes")
        iconName: "note"
        lines: 2
        text: form.notes
        onEdited: text => form.notes = text
    }
}
