import QtQuick
import Tessaloran
import QtQuick.Layouts

// Edits the clinic's name, phone, email and address, starting from the stored texts.
DetailsFormDialog {
    id: dialog

    required property SettingsController controller

    objectName: "clinicDetailsDialog"
    iconName: "local_hospital"
    title: I18n.pick("تعديل معلومات العيادة", "Edit Clinic Information")
    subtitle: I18n.pick("تظهر هذه البيانات في الوصفات والتذكيرات", "These details appear on prescriptions and reminders")

    onAboutToShow: {
        nameField.text = AppServices.clinicName
        phoneField.text = AppServices.clinicPhone
        emailField.text = AppServices.clinicEmail
        addressField.text = AppServices.clinicAddress
    }
    onSaveRequested: {
        controller.saveClinicDetails(nameField.text, phoneField.text, emailField.text, addressField.text)
        close()
    }

    DetailsField {
        id: nameField

        objectName: "clinicNameField"
        Layout.fillWidth: true
        label: I18n.pick("اسم العيادة", "Clinic Name")
        iconName: "business"
    }

    DetailsField {
        id: phoneField

        objectName: "clinicPhoneField"
        Layout.fillWidth: true
        label: I18n.pick("رقم الهاتف", "Phone Number")
        iconName: "phone"
    }

    DetailsField {
        id: emailField

        objectName: "clinicEmailField"
        Layout.fillWidth: true
        label: I18n.pick("البريد الإلكتروني", "Email")
        iconName: "email"
    }

    DetailsField {
        id: addressField

        objectName: "clinicAddressField"
        Layout.fillWidth: true
        label: I18n.pick("العنوان", "Address")
        iconName: "location_on"
    }
}
