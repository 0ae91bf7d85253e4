import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Edits the clinic's name, phone, email and address, starting from the stored texts.
DetailsFormDialog {
    id: dialog

    required property SettingsController controller

    property string clinicName
    property string clinicPhone
    property string clinicEmail
    property string clinicAddress
    property string whatsappCountryCode

    objectName: "clinicDetailsDialog"
    iconName: "local_hospital"
    title: I18n.pick("تعديل معلومات العيادة", "Edit Clinic Information")
    subtitle: I18n.pick("تظهر هذه البيانات في الوصفات والتذكيرات", "These details appear on prescriptions and reminders")
    hasChanges: clinicName !== AppServices.clinicName || clinicPhone !== AppServices.clinicPhone
                || clinicEmail !== AppServices.clinicEmail || clinicAddress !== AppServices.clinicAddress
                || whatsappCountryCode !== AppServices.whatsappCountryCode

    onAboutToShow: {
        clinicName = AppServices.clinicName
        clinicPhone = AppServices.clinicPhone
        clinicEmail = AppServices.clinicEmail
        clinicAddress = AppServices.clinicAddress
        whatsappCountryCode = AppServices.whatsappCountryCode
    }
    onSaveRequested: {
        controller.saveClinicDetails(clinicName, clinicPhone, clinicEmail, clinicAddress, whatsappCountryCode)
        close()
    }

    FormField {
        objectName: "clinicNameField"
        Layout.fillWidth: true
        label: I18n.pick("اسم العيادة", "Clinic Name")
        iconName: "business"
        text: dialog.clinicName
        onEdited: text => dialog.clinicName = text
    }

    FormField {
        objectName: "clinicPhoneField"
        Layout.fillWidth: true
        label: I18n.pick("رقم الهاتف", "Phone Number")
        iconName: "phone"
        text: dialog.clinicPhone
        onEdited: text => dialog.clinicPhone = text
    }

    FormField {
        objectName: "clinicEmailField"
        Layout.fillWidth: true
        label: I18n.pick("البريد الإلكتروني", "Email")
        iconName: "email"
        text: dialog.clinicEmail
        onEdited: text => dialog.clinicEmail = text
    }

    FormField {
        objectName: "clinicAddressField"
        Layout.fillWidth: true
        label: I18n.pick("العنوان", "Address")
        iconName: "location_on"
        text: dialog.clinicAddress
        onEdited: text => dialog.clinicAddress = text
    }

    FormField {
        objectName: "whatsappCountryCodeField"
        Layout.fillWidth: true
        label: I18n.pick("رمز الدولة لواتساب", "WhatsApp Country Code")
        iconName: "public"
        placeholderText: "20"
        text: dialog.whatsappCountryCode
        onEdited: text => dialog.whatsappCountryCode = text
    }

    PlainLabel {
        Layout.fillWidth: true
        Layout.topMargin: -8
        text: I18n.pick("يوضع أمام أرقام الهواتف المحلية في تذكيرات واتساب، مثل 20 لمصر",
                        "Put before local phone numbers in WhatsApp reminders, for example 20 for Egypt")
        wrapMode: Text.Wrap
        color: Theme.secondaryText
        font.pixelSize: 12 * Theme.textScale
    }
}
