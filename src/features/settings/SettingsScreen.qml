import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Page 5: the clinic and doctor details with their edit forms, the logo and
// signature images with their previews, the support contact, appearance,
// language, and the deletion of all clinic records.
Flickable {
    id: page

    readonly property bool ready: true

    contentHeight: column.implicitHeight + 56
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {}

    SettingsController {
        id: controller
    }

    ColumnLayout {
        id: column

        x: 28
        y: 28
        width: page.width - 56
        spacing: 0

        PageTitle {
            objectName: "settingsTitle"
            Layout.fillWidth: true
            text: I18n.pick("الإعدادات", "Settings")
        }

        PlainLabel {
            Layout.topMargin: 8
            Layout.fillWidth: true
            text: I18n.pick("إدارة معلومات العيادة والطبيب", "Manage clinic & doctor information")
            color: Theme.secondaryText
            font.pixelSize: 14 * Theme.textScale
        }

        RowLayout {
            Layout.topMargin: 28
            Layout.fillWidth: true
            spacing: 20

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0

                SettingsSection {
                    objectName: "clinicSection"
                    Layout.fillWidth: true
                    title: I18n.pick("معلومات العيادة", "Clinic Information")
                    iconName: "local_hospital"
                    trailing: Component {
                        EditButton {
                            objectName: "editClinic"
                            // Heard without the section's title beside it.
                            Accessible.name: I18n.pick("تعديل بيانات العيادة", "Edit clinic details")
                            onClicked: clinicDialog.open()
                        }
                    }

                    InfoRow {
                        objectName: "clinicNameRow"
                        Layout.fillWidth: true
                        label: I18n.pick("اسم العيادة", "Clinic Name")
                        iconName: "business"
                        value: AppServices.clinicName
                    }
                    InfoRow {
                        objectName: "clinicPhoneRow"
                        Layout.topMargin: 14
                        Layout.fillWidth: true
                        label: I18n.pick("رقم الهاتف", "Phone Number")
                        iconName: "phone"
                        value: AppServices.clinicPhone
                    }
                    InfoRow {
                        objectName: "clinicEmailRow"
                        Layout.topMargin: 14
                        Layout.fillWidth: true
                        label: I18n.pick("البريد الإلكتروني", "Email")
                        iconName: "email"
                        value: AppServices.clinicEmail
                    }
                    InfoRow {
                        objectName: "clinicAddressRow"
                        Layout.topMargin: 14
                        Layout.fillWidth: true
                        label: I18n.pick("العنوان", "Address")
                        iconName: "location_on"
                        value: AppServices.clinicAddress
                    }
                    InfoRow {
                        objectName: "whatsappCountryCodeRow"
                        Layout.topMargin: 14
                        Layout.fillWidth: true
                        label: I18n.pick("رمز الدولة لواتساب", "WhatsApp Country Code")
                        iconName: "public"
                        value: "\u2066+" + AppServices.whatsappCountryCode + "\u2069"
                    }
                    RowLayout {
                        Layout.topMargin: 20
                        Layout.fillWidth: true
                        spacing: 12

                        ActionButton {
                            objectName: "logoButton"
                            look: ActionButton.Outlined
                            iconName: "image"
                            text: AppServices.clinicLogo === "" ? I18n.pick("رفع الشعار", "Upload Logo")
                                                                : I18n.pick("تغيير الشعار", "Change Logo")
                            onClicked: logoPicker.open()
                        }

                        ImagePreview {
                            objectName: "logoPreview"
                            Layout.fillWidth: true
                            path: AppServices.clinicLogo
                            removeText: I18n.pick("إزالة الشعار", "Remove logo")
                            onRemoveClicked: controller.useClinicLogo("")
                        }
                    }
                }

                SettingsSection {
                    Layout.topMargin: 20
                    Layout.fillWidth: true
                    padding: 16
                    title: I18n.pick("تواصل مع الدعم الفني", "Contact Support")
                    iconName: "support_agent"

                    PlainLabel {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: BuildInfo.developerName
                        color: Theme.brand
                        font.pixelSize: 18 * Theme.textScale
                        font.weight: 900
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: I18n.pick("مطور برمجيات", "Software Developer")
                        color: Theme.secondaryText
                        font.pixelSize: 13 * Theme.textScale
                    }
                    ContactLinkRow {
                        objectName: "supportPhoneLink"
                        Layout.topMargin: 12
                        iconName: "phone_in_talk"
                        // Isolated, so the number keeps its own order inside Arabic text.
                        text: "\u2066" + BuildInfo.supportPhone + "\u2069"
                              + I18n.pick(" (اتصال و واتسآب)", " (Call & WhatsApp)")
                        link: BuildInfo.supportPhoneUrl
                    }
                    ContactLinkRow {
                        objectName: "supportWhatsAppLink"
                        Layout.topMargin: 8
                        iconName: "chat"
                        text: "واتسآب (WhatsApp)"
                        link: BuildInfo.supportWhatsAppUrl
                    }
                    ContactLinkRow {
                        objectName: "supportSocialLink"
                        Layout.topMargin: 8
                        iconName: "photo_camera"
                        text: I18n.pick("إنستجرام: ", "Instagram: ") + BuildInfo.socialHandle
                        link: BuildInfo.socialUrl
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 20

                SettingsSection {
                    objectName: "doctorSection"
                    Layout.fillWidth: true
                    title: I18n.pick("معلومات الطبيب", "Doctor Information")
                    iconName: "medical_information"
                    trailing: Component {
                        EditButton {
                            objectName: "editDoctor"
                            Accessible.name: I18n.pick("تعديل بيانات الطبيب", "Edit doctor details")
                            onClicked: doctorDialog.open()
                        }
                    }

                    InfoRow {
                        objectName: "doctorNameRow"
                        Layout.fillWidth: true
                        label: I18n.pick("اسم الطبيب", "Doctor Name")
                        iconName: "badge"
                        value: AppServices.doctorName
                    }
                    InfoRow {
                        objectName: "doctorSpecialtyRow"
                        Layout.topMargin: 14
                        Layout.fillWidth: true
                        label: I18n.pick("التخصص", "Specialty")
                        iconName: "medical_services"
                        value: AppServices.doctorSpecialty
                    }
                    RowLayout {
                        Layout.topMargin: 20
                        Layout.fillWidth: true
                        spacing: 12

                        ActionButton {
                            objectName: "signatureButton"
                            look: ActionButton.Outlined
                            iconName: "draw"
                            text: AppServices.doctorSignature === "" ? I18n.pick("رفع التوقيع", "Upload Signature")
                                                                     : I18n.pick("تغيير التوقيع", "Change Signature")
                            onClicked: signaturePicker.open()
                        }

                        ImagePreview {
                            objectName: "signaturePreview"
                            Layout.fillWidth: true
                            path: AppServices.doctorSignature
                            removeText: I18n.pick("إزالة التوقيع", "Remove signature")
                            onRemoveClicked: controller.useDoctorSignature("")
                        }
                    }
                }

                SettingsSection {
                    Layout.fillWidth: true
                    title: I18n.pick("المظهر", "Appearance")
                    iconName: "palette"

                    SegmentedChoice {
                        objectName: "themeChoice"
                        Layout.fillWidth: true
                        options: [
                            { value: AppServices.Light, label: I18n.pick("فاتح", "Light"), icon: "light_mode" },
                            { value: AppServices.Dark, label: I18n.pick("داكن", "Dark"), icon: "dark_mode" },
                            { value: AppServices.System, label: I18n.pick("تلقائي", "Auto"), icon: "brightness_auto" }
                        ]
                        selectedValue: controller.themeMode
                        onChosen: value => controller.chooseThemeMode(value)
                    }
                }

                SettingsSection {
                    Layout.fillWidth: true
                    title: I18n.pick("حجم النص", "Text Size")
                    iconName: "format_size"

                    SegmentedChoice {
                        objectName: "textScaleChoice"
                        Layout.fillWidth: true
                        options: AppServices.textScales().map(percent => ({
                            value: percent,
                            label: I18n.pick(percent + "٪", percent + " %"),
                            icon: "format_size"
                        }))
                        selectedValue: AppServices.textScale
                        onChosen: value => AppServices.changeTextScale(value)
                    }
                }

                SettingsSection {
                    Layout.fillWidth: true
                    title: I18n.pick("اللغة", "Language")
                    iconName: "language"

                    SegmentedChoice {
                        objectName: "languageChoice"
                        Layout.fillWidth: true
                        options: [
                            { value: "ar", label: "العربية", icon: "translate" },
                            { value: "en", label: "English", icon: "translate" }
                        ]
                        selectedValue: AppServices.locale
                        onChosen: value => AppServices.changeLocale(value)
                    }
                }
            }
        }

        ActionButton {
            objectName: "deleteAllButton"
            Layout.topMargin: 24
            Layout.alignment: Qt.AlignRight
            look: ActionButton.Outlined
            accent: "#F44336"
            borderColor: "#F44336"
            leftPadding: 32
            rightPadding: 32
            topPadding: 16
            bottomPadding: 16
            iconName: "delete_forever"
            text: I18n.pick("حذف جميع بيانات التطبيق", "Delete All Application Data")
            onClicked: deleteDialog.open()
        }
    }

    FilePicker {
        id: logoPicker

        objectName: "logoPicker"
        kind: FilePicker.Image
        onPicked: path => controller.useClinicLogo(path)
    }

    FilePicker {
        id: signaturePicker

        objectName: "signaturePicker"
        kind: FilePicker.Image
        onPicked: path => controller.useDoctorSignature(path)
    }

    ConfirmDialog {
        id: deleteDialog

        objectName: "deleteDialog"
        title: I18n.pick("تأكيد حذف البيانات", "Confirm Data Deletion")
        titleColor: "#F44336"
        text: I18n.pick("هل أنت متأكد؟ سيتم مسح جميع بيانات المرضى، الوصفات، والمواعيد. لن يتم مسح إعدادات العيادة. تُحفظ نقطة استعادة للبيانات أولاً، ويمكنك استعادتها من صفحة النسخ الاحتياطي.",
                        "Are you sure? All patients, prescriptions, and appointments will be deleted. Clinic settings will not be affected. A restore point of the data is saved first; you can restore it from the Backup page.")
        confirmText: I18n.pick("حذف جميع بيانات التطبيق", "Delete All Application Data")
        confirmColor: "#F44336"
        onConfirmed: controller.deleteAllData()
    }

    ClinicDetailsDialog {
        id: clinicDialog

        controller: controller
    }

    DoctorDetailsDialog {
        id: doctorDialog

        controller: controller
    }
}
