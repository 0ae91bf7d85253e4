import QtQuick
import Tessaloran.Features
import QtQuick.Layouts

// Edits the doctor's name and specialty, starting from the stored texts.
DetailsFormDialog {
    id: dialog

    required property SettingsController controller

    property string doctorName
    property string doctorSpecialty

    objectName: "doctorDetailsDialog"
    iconName: "medical_information"
    title: I18n.pick("تعديل معلومات الطبيب", "Edit Doctor Information")
    subtitle: I18n.pick("يظهر الاسم والتخصص في الوصفات", "The name and specialty appear on prescriptions")
    hasChanges: doctorName !== AppServices.doctorName || doctorSpecialty !== AppServices.doctorSpecialty

    onAboutToShow: {
        doctorName = AppServices.doctorName
        doctorSpecialty = AppServices.doctorSpecialty
    }
    onSaveRequested: {
        controller.saveDoctorDetails(doctorName, doctorSpecialty)
        close()
    }

    FormField {
        objectName: "doctorNameField"
        Layout.fillWidth: true
        label: I18n.pick("اسم الطبيب", "Doctor Name")
        iconName: "badge"
        text: dialog.doctorName
        onEdited: text => dialog.doctorName = text
    }

    FormField {
        objectName: "doctorSpecialtyField"
        Layout.fillWidth: true
        label: I18n.pick("التخصص", "Specialty")
        iconName: "medical_services"
        text: dialog.doctorSpecialty
        onEdited: text => dialog.doctorSpecialty = text
    }
}
