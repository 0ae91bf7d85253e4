import QtQuick
import Tessaloran
import QtQuick.Layouts

// Edits the doctor's name and specialty, starting from the stored texts.
DetailsFormDialog {
    id: dialog

    required property SettingsController controller

    objectName: "doctorDetailsDialog"
    iconName: "medical_information"
    title: I18n.pick("تعديل معلومات الطبيب", "Edit Doctor Information")
    subtitle: I18n.pick("يظهر الاسم والتخصص في الوصفات", "The name and specialty appear on prescriptions")

    onAboutToShow: {
        nameField.text = AppServices.doctorName
        specialtyField.text = AppServices.doctorSpecialty
    }
    onSaveRequested: {
        controller.saveDoctorDetails(nameField.text, specialtyField.text)
        close()
    }

    DetailsField {
        id: nameField

        objectName: "doctorNameField"
        Layout.fillWidth: true
        label: I18n.pick("اسم الطبيب", "Doctor Name")
        iconName: "badge"
    }

    DetailsField {
        id: specialtyField

        objectName: "doctorSpecialtyField"
        Layout.fillWidth: true
        label: I18n.pick("التخصص", "Specialty")
        iconName: "medical_services"
    }
}
