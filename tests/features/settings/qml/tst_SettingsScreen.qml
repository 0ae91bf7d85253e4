import QtQuick
import QtTest
import Tessaloran
import TestSupport

// The settings page in the whole window, as the user meets it.
TestCase {
    id: testCase

    name: "SettingsScreen"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 5
        }
    }

    // Every setting of a clinic that has been set up, so that deleting the records
    // can be seen to keep each one.
    readonly property var fullSettings: ({
        "clinic_name": "عيادة النور",
        "doctor_name": "Dr. Mona Saleh",
        "clinic_phone": "0100 222 3333",
        "clinic_address": "12 Nile St, Cairo",
        "clinic_email": "info@alnour.example",
        "doctor_specialty": "Paediatrics",
        "theme_mode": "dark",
        "text_scale": "130",
        "locale": "en",
        "clinic_logo": "/images/logo.png",
        "doctor_signature": "/images/signature.png",
        "last_backup": "2025-03-07 09:05"
    })

    function init() {
        TestSupport.resetSettings({})
        TestSupport.clearClinicRecords()
        FilePickerScript.active = true
        UrlLauncher.recording = true
    }

    function cleanup() {
        FilePickerScript.active = false
        UrlLauncher.recording = false
        MessageBars.dismiss()
    }

    function openPage() {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell.currentPage
    }

    // Scrolls the page until `item` is inside the window, then returns it.
    function reveal(page, item) {
        const top = item.mapToItem(page.contentItem, 0, 0).y
        page.contentY = Math.max(0, Math.min(top - 40, page.contentHeight - page.height))
        return item
    }

    function click(page, name) {
        // A language switch lays the page out again before the next frame.
        waitForRendering(page)
        const item = findChild(page, name)
        verify(item, name)
        mouseClick(reveal(page, item))
    }

    function rowValue(page, name) {
        return findChild(findChild(page, name), "infoValue").text
    }

    function settingsNow() {
        const now = {}
        for (const key in fullSettings)
            now[key] = key === "theme_mode" ? AppServices.themeMode
                     : key === "text_scale" ? String(AppServices.textScale) : AppServices[{
                "clinic_name": "clinicName", "doctor_name": "doctorName", "clinic_phone": "clinicPhone",
                "clinic_address": "clinicAddress", "clinic_email": "clinicEmail",
                "doctor_specialty": "doctorSpecialty", "locale": "locale", "clinic_logo": "clinicLogo",
                "doctor_signature": "doctorSignature", "last_backup": "lastBackup"
            }[key]]
        return now
    }

    function test_an_empty_store_shows_the_defaults_data() {
        return [
            { tag: "Arabic", locale: "ar", logo: "رفع الشعار", signature: "رفع التوقيع" },
            { tag: "English", locale: "en", logo: "Upload Logo", signature: "Upload Signature" }
        ]
    }

    function test_an_empty_store_shows_the_defaults(data) {
        if (data.locale === "en")
            AppServices.changeLocale("en")
        const page = openPage()
        compare(rowValue(page, "clinicNameRow"), "My Clinic")
        compare(rowValue(page, "clinicPhoneRow"), "-")
        compare(rowValue(page, "clinicEmailRow"), "-")
        compare(rowValue(page, "clinicAddressRow"), "-")
        compare(rowValue(page, "doctorNameRow"), "Dr. ")
        compare(rowValue(page, "doctorSpecialtyRow"), "-")
        compare(findChild(page, "logoButton").text, data.logo)
        compare(findChild(page, "signatureButton").text, data.signature)
        compare(findChild(page, "themeChoice").selectedValue, AppServices.System)
        verify(findChild(page, "segment_" + AppServices.System).selected)
        compare(findChild(page, "languageChoice").selectedValue, data.locale)
    }

    function test_choosing_an_image_changes_its_button_and_cancelling_changes_nothing_data() {
        return [
            { tag: "logo", button: "logoButton", key: "clinicLogo",
              upload: "Upload Logo", change: "Change Logo" },
            { tag: "signature", button: "signatureButton", key: "doctorSignature",
              upload: "Upload Signature", change: "Change Signature" }
        ]
    }

    function test_choosing_an_image_changes_its_button_and_cancelling_changes_nothing(data) {
        AppServices.changeLocale("en")
        const page = openPage()
        const button = findChild(page, data.button)

        FilePickerScript.chosenPath = ""
        click(page, data.button)
        tryCompare(FilePickerScript, "openCount", 1)
        wait(50)
        compare(AppServices[data.key], "")
        compare(button.text, data.upload)

        FilePickerScript.chosenPath = "/home/doctor/Pictures/first image.png"
        click(page, data.button)
        tryCompare(button, "text", data.change)
        compare(AppServices[data.key], "/home/doctor/Pictures/first image.png")

        FilePickerScript.chosenPath = "/home/doctor/Pictures/صورة.jpg"
        click(page, data.button)
        tryCompare(AppServices, data.key, "/home/doctor/Pictures/صورة.jpg")
        compare(button.text, data.change)
        compare(FilePickerScript.openCount, 3)
        verify(!MessageBars.showing)
    }

    // The logo beside this test, as the path a file dialog gives.
    readonly property string fixtureImage: decodeURIComponent(Qt.resolvedUrl("fixtures/logo.png").toString().replace(/^file:\/\//, ""))

    function test_a_chosen_image_is_previewed_and_can_be_removed_data() {
        return [
            { tag: "logo", button: "logoButton", preview: "logoPreview", key: "clinicLogo", upload: "Upload Logo",
              byKeyboard: false },
            { tag: "signature, removed by Enter", button: "signatureButton", preview: "signaturePreview",
              key: "doctorSignature", upload: "Upload Signature", byKeyboard: true }
        ]
    }

    function test_a_chosen_image_is_previewed_and_can_be_removed(data) {
        AppServices.changeLocale("en")
        const page = openPage()
        const preview = findChild(page, data.preview)
        verify(!preview.visible)

        FilePickerScript.chosenPath = fixtureImage
        click(page, data.button)
        const image = findChild(preview, "previewImage")
        tryCompare(image, "status", Image.Ready)
        verify(preview.visible)
        verify(findChild(preview, "previewFrame").visible)
        verify(!findChild(preview, "previewNote").visible)
        compare(image.implicitWidth / image.implicitHeight, 2)

        const remove = reveal(page, findChild(preview, "removeButton"))
        if (data.byKeyboard) {
            remove.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
        } else {
            mouseClick(remove)
        }
        tryCompare(AppServices, data.key, "")
        tryCompare(preview, "visible", false)
        compare(findChild(page, data.button).text, data.upload)
        verify(!MessageBars.showing)
    }

    function test_an_image_that_cannot_be_shown_has_an_amber_note_instead_data() {
        const notAnImage = TestSupport.writeScratchFile("not-an-image.png", "The clinic's logo, to be drawn")
        const gone = notAnImage.replace("not-an-image.png", "moved-away.png")
        return [
            { tag: "missing file", locale: "en", path: gone, note: "File not found" },
            { tag: "missing file, Arabic", locale: "ar", path: gone, note: "الملف غير موجود" },
            { tag: "not an image", locale: "en", path: notAnImage, note: "Not a valid image" },
            { tag: "not an image, Arabic", locale: "ar", path: notAnImage, note: "الملف ليس صورة صالحة" }
        ]
    }

    function test_an_image_that_cannot_be_shown_has_an_amber_note_instead(data) {
        TestSupport.resetSettings({ "locale": data.locale, "clinic_logo": data.path, "doctor_signature": data.path })
        const page = openPage()
        for (const name of ["logoPreview", "signaturePreview"]) {
            const preview = findChild(page, name)
            const note = findChild(preview, "previewNote")
            tryCompare(note, "visible", true, 5000, name)
            compare(findChild(note, "previewNoteText").text, data.note, name)
            verify(!findChild(preview, "previewFrame").visible, name)
            compare(findChild(preview, "previewImage").status, Image.Null, name)
        }

        // A choice that can no longer be shown can still be removed.
        mouseClick(reveal(page, findChild(findChild(page, "logoPreview"), "removeButton")))
        tryCompare(AppServices, "clinicLogo", "")
        compare(AppServices.doctorSignature, data.path)
        tryCompare(findChild(page, "logoPreview"), "visible", false)
    }

    function test_the_language_control_relabels_the_page_at_once() {
        const page = openPage()
        const title = findChild(page, "settingsTitle")
        compare(title.text, "الإعدادات")
        compare(findChild(page, "logoButton").text, "رفع الشعار")

        click(page, "segment_en")
        compare(AppServices.locale, "en")
        compare(title.text, "Settings")
        compare(findChild(page, "logoButton").text, "Upload Logo")
        compare(findChild(page, "languageChoice").selectedValue, "en")
        verify(findChild(page, "segment_en").selected)
        verify(!findChild(page, "segment_ar").selected)
        compare(findChild(page, "segment_" + AppServices.Light).text, "Light")

        click(page, "segment_ar")
        compare(title.text, "الإعدادات")
    }

    function test_the_appearance_control_switches_the_window_data() {
        return [
            { tag: "dark", from: "system", mode: AppServices.Dark, dark: true, systemDark: false },
            { tag: "light", from: "system", mode: AppServices.Light, dark: false, systemDark: true },
            { tag: "auto follows a dark desktop", from: "light", mode: AppServices.System, dark: true, systemDark: true }
        ]
    }

    function test_the_appearance_control_switches_the_window(data) {
        TestSupport.setSystemDark(data.systemDark)
        TestSupport.resetSettings({ "theme_mode": data.from })
        const page = openPage()
        click(page, "segment_" + data.mode)
        compare(findChild(page, "themeChoice").selectedValue, data.mode)
        compare(AppServices.themeMode, data.mode)
        compare(Theme.dark, data.dark)
        TestSupport.setSystemDark(false)
    }

    function test_the_text_size_control_scales_every_text_at_once_data() {
        return [
            { tag: "115 %", from: "100", percent: 115, title: 30, value: 16, window: 16 },
            { tag: "130 %", from: "100", percent: 130, title: 34, value: 18, window: 18 },
            { tag: "back to 100 %", from: "130", percent: 100, title: 26, value: 14, window: 14 }
        ]
    }

    // A title, a label with its own size and the window's size that every other text
    // inherits all follow the choice while the page stays open.
    function test_the_text_size_control_scales_every_text_at_once(data) {
        TestSupport.resetSettings({ "text_scale": data.from })
        const page = openPage()
        const title = findChild(page, "settingsTitle")
        const value = findChild(findChild(page, "clinicNameRow"), "infoValue")
        click(page, "segment_" + data.percent)
        compare(findChild(page, "textScaleChoice").selectedValue, data.percent)
        compare(AppServices.textScale, data.percent)
        tryCompare(title.font, "pixelSize", data.title)
        compare(value.font.pixelSize, data.value)
        compare(title.Window.window.font.pixelSize, data.window)
    }

    function test_the_contact_links_open_through_the_launcher() {
        const page = openPage()
        click(page, "supportPhoneLink")
        click(page, "supportWhatsAppLink")
        click(page, "supportSocialLink")
        compare(UrlLauncher.recordedUrls, [BuildInfo.supportPhoneUrl, BuildInfo.supportWhatsAppUrl, BuildInfo.socialUrl])
    }

    function test_deleting_all_data_empties_the_records_and_keeps_every_setting() {
        TestSupport.resetSettings(fullSettings)
        TestSupport.addSampleClinicRecords()
        const before = settingsNow()
        const page = openPage()
        const dialog = findChild(page, "deleteDialog")

        click(page, "deleteAllButton")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Confirm Data Deletion")
        mouseClick(findChild(dialog.footer, "confirmAccept"))

        tryVerify(() => MessageBars.text.startsWith("All application data deleted successfully!\n"))
        // What was deleted is kept in a restore point, and the message says where.
        verify(/\/Tessaloran\/backups\/auto\/tessaloran_restore_point_[0-9_-]+\.json/.test(MessageBars.text), MessageBars.text)
        compare(MessageBars.kind, MessageBars.Success)
        verify(MessageBars.checkIcon)
        compare(TestSupport.recordCounts(), { "patients": 0, "prescriptions": 0, "appointments": 0 })
        compare(settingsNow(), before)
        compare(findChild(page, "themeChoice").selectedValue, AppServices.Dark)
    }

    function test_declining_the_deletion_deletes_nothing_data() {
        return [
            { tag: "Cancel" },
            { tag: "click outside" },
            { tag: "Escape" }
        ]
    }

    function test_declining_the_deletion_deletes_nothing(data) {
        TestSupport.addSampleClinicRecords()
        const page = openPage()
        const dialog = findChild(page, "deleteDialog")
        click(page, "deleteAllButton")
        tryCompare(dialog, "opened", true)
        if (data.tag === "Cancel")
            mouseClick(findChild(dialog.footer, "confirmCancel"))
        else if (data.tag === "Escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(page, 5, 5)
        tryCompare(dialog, "visible", false)
        wait(100)
        compare(TestSupport.recordCounts(), { "patients": 2, "prescriptions": 1, "appointments": 1 })
        verify(!MessageBars.showing)
    }

    function test_the_edit_forms_save_trimmed_texts_data() {
        return [
            {
                tag: "clinic", button: "editClinic", dialog: "clinicDetailsDialog",
                fields: {
                    "clinicNameField": "  عيادة النور  ",
                    "clinicPhoneField": " 0100 222 3333 ",
                    "clinicEmailField": "\tinfo@alnour.example ",
                    "clinicAddressField": "   "
                },
                rows: {
                    "clinicNameRow": "عيادة النور",
                    "clinicPhoneRow": "0100 222 3333",
                    "clinicEmailRow": "info@alnour.example",
                    "clinicAddressRow": "-"
                },
                stored: { "clinicName": "عيادة النور", "clinicPhone": "0100 222 3333",
                          "clinicEmail": "info@alnour.example", "clinicAddress": "" }
            },
            {
                tag: "doctor", button: "editDoctor", dialog: "doctorDetailsDialog",
                fields: { "doctorNameField": " Dr. Mona Saleh  ", "doctorSpecialtyField": "  طب الأطفال" },
                rows: { "doctorNameRow": "Dr. Mona Saleh", "doctorSpecialtyRow": "طب الأطفال" },
                stored: { "doctorName": "Dr. Mona Saleh", "doctorSpecialty": "طب الأطفال" }
            }
        ]
    }

    function test_the_edit_forms_save_trimmed_texts(data) {
        AppServices.changeLocale("en")
        const page = openPage()
        const dialog = findChild(page, data.dialog)
        click(page, data.button)
        tryCompare(dialog, "opened", true)

        // A form is not closed by a click outside it.
        mouseClick(page, 5, 5)
        wait(100)
        verify(dialog.visible)

        for (const name in data.fields)
            findChild(dialog.contentItem, name).text = data.fields[name]
        mouseClick(findChild(dialog.footer, "formSave"))
        tryCompare(dialog, "visible", false)

        tryCompare(MessageBars, "text", "Settings saved")
        compare(MessageBars.kind, MessageBars.Success)
        for (const key in data.stored)
            compare(AppServices[key], data.stored[key], key)
        for (const row in data.rows)
            compare(rowValue(page, row), data.rows[row], row)
    }

    function test_an_edit_form_starts_from_the_stored_texts_and_cancel_saves_nothing() {
        TestSupport.resetSettings(fullSettings)
        const page = openPage()
        const dialog = findChild(page, "clinicDetailsDialog")
        click(page, "editClinic")
        tryCompare(dialog, "opened", true)
        const name = findChild(dialog.contentItem, "clinicNameField")
        compare(name.text, "عيادة النور")
        compare(findChild(dialog.contentItem, "clinicAddressField").text, "12 Nile St, Cairo")
        name.text = "Changed"
        mouseClick(findChild(dialog.footer, "formCancel"))
        tryVerify(() => dialog.discardQuestion.opened)
        mouseClick(findChild(dialog.discardQuestion, "confirmAccept"))
        tryCompare(dialog, "visible", false)
        wait(100)
        compare(AppServices.clinicName, "عيادة النور")
        verify(!MessageBars.showing)
    }

    // Escape, Cancel and the close button, the same way each time.
    function leave(dialog, way) {
        if (way === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(way === "cancel" ? findChild(dialog.footer, "formCancel") : findChild(dialog.header, "formClose"))
    }

    function test_leaving_an_edit_form_asks_only_when_something_was_changed_data() {
        const rows = []
        const forms = [
            { name: "clinic", button: "editClinic", dialog: "clinicDetailsDialog", field: "clinicPhoneField", key: "clinicPhone" },
            { name: "doctor", button: "editDoctor", dialog: "doctorDetailsDialog", field: "doctorSpecialtyField", key: "doctorSpecialty" }
        ]
        for (const form of forms) {
            for (const changed of [false, true]) {
                for (const way of ["escape", "cancel", "close"])
                    rows.push(Object.assign({ tag: form.name + (changed ? ", changed, " : ", unchanged, ") + way,
                                              changed: changed, way: way }, form))
            }
        }
        return rows
    }

    // A form without changes closes at once; one with changes asks, and Keep Editing
    // (the button that has the keyboard) leaves it open with what was typed. Nothing
    // is saved either way.
    function test_leaving_an_edit_form_asks_only_when_something_was_changed(data) {
        TestSupport.resetSettings(fullSettings)
        const page = openPage()
        const dialog = findChild(page, data.dialog)
        click(page, data.button)
        tryCompare(dialog, "opened", true)
        const field = findChild(dialog.contentItem, data.field)
        const stored = field.text
        if (data.changed) {
            findChild(field, "fieldInput").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_End)
            keyClick("9")
            compare(field.text, stored + "9")
        }
        leave(dialog, data.way)
        if (data.changed) {
            const question = dialog.discardQuestion
            tryVerify(() => question.opened)
            tryVerify(() => findChild(question, "confirmCancel").activeFocus)
            keyClick(Qt.Key_Return)
            tryVerify(() => !question.visible)
            verify(dialog.opened)
            compare(field.text, stored + "9")
            leave(dialog, data.way)
            tryVerify(() => question.opened)
            mouseClick(findChild(question, "confirmAccept"))
        }
        tryCompare(dialog, "visible", false)
        compare(AppServices[data.key], stored)
    }
}
