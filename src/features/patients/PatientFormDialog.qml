import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Adds a patient, or edits the one given. Modal, and not closed by a click outside;
// Save checks the name and closes once the patient is stored; a save that fails says
// why inside the form, which keeps every value. A new patient who seems registered
// already is named in a note, and a second Save adds.
FormDialog {
    id: dialog

    readonly property PatientForm form: form
    property alias patient: form.patient

    objectName: "patientForm"
    title: form.editing ? I18n.pick("تعديل المريض", "Edit Patient") : I18n.pick("مريض جديد", "New Patient")
    subtitle: form.editing ? I18n.pick("تحديث بيانات المريض", "Update patient information")
                           : I18n.pick("املأ بيانات المريض", "Fill in the patient details")
    iconName: form.editing ? "edit_note" : "person_add"
    saveIconName: form.editing ? "save" : "person_add"
    saveText: form.editing ? I18n.pick("حفظ التعديلات", "Save Changes")
            : form.duplicate.valid ? I18n.pick("إضافة على أي حال", "Add Anyway")
            : I18n.pick("إضافة المريض", "Add Patient")
    note: form.duplicate.valid
          ? I18n.pick("يوجد مريض مسجّل بالاسم والهاتف نفسيهما: ", "A patient with this name and phone is already registered: ")
            + form.duplicate.nameAndPhone + I18n.pick("، سُجّل في ", ", registered on ") + "\u2066" + form.duplicate.registeredOn + "\u2069"
            + I18n.pick(". هل تضيفه مرة أخرى؟", ". Add this patient again?")
          : ""
    failure: form.saveFailure
    saving: form.saving
    maximumHeight: 700
    hasChanges: form.hasChanges

    onSaveRequested: form.save()

    PatientForm {
        id: form

        onSaved: dialog.close()
    }

    PatientSectionTitle {
        text: I18n.pick("المعلومات الشخصية", "Personal Information")
    }

    FormField {
        objectName: "nameField"
        Layout.topMargin: 12
        Layout.fillWidth: true
        label: I18n.pick("اسم المريض", "Patient Name") + " *"
        iconName: "person_outline"
        text: form.name
        errorText: form.nameMissing ? I18n.pick("الاسم مطلوب", "Name is required") : ""
        onEdited: text => form.name = text
    }

    RowLayout {
        Layout.topMargin: 14
        Layout.fillWidth: true
        spacing: 14

        FormField {
            objectName: "phoneField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: I18n.pick("رقم الهاتف", "Phone Number")
            iconName: "phone"
            text: form.phone
            warningText: form.phoneNotForWhatsApp
                         ? I18n.pick("هذا الرقم لا يصلح لواتساب، فلن تصله التذكيرات. احفظ مرة أخرى للإبقاء عليه.",
                                     "Not a number WhatsApp can reach, so no reminder can be sent. Save again to keep it.")
                         : ""
            onEdited: text => form.phone = text
        }

        FormField {
            objectName: "emailField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: I18n.pick("البريد الإلكتروني", "Email")
            iconName: "email"
            text: form.email
            onEdited: text => form.email = text
        }
    }

    RowLayout {
        Layout.topMargin: 14
        Layout.fillWidth: true
        spacing: 14

        DateField {
            objectName: "dateOfBirthField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: I18n.pick("تاريخ الميلاد", "Date of Birth")
            iconName: "cake"
            text: form.dateOfBirth
            firstDate: form.birthDateFirst
            lastDate: form.birthDateLast
            defaultDate: form.birthDateInitial
            refused: form.dateOfBirthInvalid
            onEdited: text => form.dateOfBirth = text
        }

        FormChoice {
            objectName: "genderChoice"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: I18n.pick("الجنس", "Gender")
            iconName: "wc"
            options: form.genderChoices
            currentIndex: form.genderIndex
            onPicked: index => form.chooseGender(index)
        }
    }

    RowLayout {
        Layout.topMargin: 14
        Layout.fillWidth: true
        spacing: 14

        FormChoice {
            objectName: "bloodTypeChoice"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: I18n.pick("فصيلة الدم", "Blood Type")
            iconName: "bloodtype"
            options: form.bloodTypeChoices
            currentIndex: form.bloodTypeIndex
            onPicked: index => form.chooseBloodType(index)
        }

        FormField {
            objectName: "addressField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            label: I18n.pick("العنوان", "Address")
            iconName: "location_on"
            text: form.address
            onEdited: text => form.address = text
        }
    }

    PatientSectionTitle {
        Layout.topMargin: 24
        text: I18n.pick("المعلومات الطبية", "Medical Information")
    }

    FormField {
        objectName: "medicalHistoryField"
        Layout.topMargin: 12
        Layout.fillWidth: true
        label: I18n.pick("التاريخ الطبي", "Medical History")
        iconName: "history"
        lines: 3
        text: form.medicalHistory
        onEdited: text => form.medicalHistory = text
    }

    FormField {
        objectName: "allergiesField"
        Layout.topMargin: 14
        Layout.fillWidth: true
        label: I18n.pick("الحساسية", "Allergies")
        iconName: "warning_amber"
        lines: 2
        text: form.allergies
        onEdited: text => form.allergies = text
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
