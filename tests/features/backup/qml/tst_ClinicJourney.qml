import QtQuick
import QtTest
import Tessaloran
import TestSupport

// A new clinic's first session, through the window as the user drives it: enter the
// clinic details, pick a logo, switch to English and dark, back up, delete all
// data, go back to Arabic, restore, and see the records and the language return.
TestCase {
    id: testCase

    name: "ClinicJourney"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 5
        }
    }

    readonly property var sampleCounts: ({ "patients": 2, "prescriptions": 1, "appointments": 1 })

    function init() {
        TestSupport.resetSettings({})
        TestSupport.setSystemDark(false)
        TestSupport.clearClinicRecords()
        TestSupport.addSampleClinicRecords()
        FilePickerScript.active = true
    }

    function cleanup() {
        FilePickerScript.active = false
        MessageBars.dismiss()
    }

    function pageOf(shell) {
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell.currentPage
    }

    function go(shell, index) {
        mouseClick(findChild(shell, "sidebarEntry" + index))
        return pageOf(shell)
    }

    function press(page, name) {
        // A language switch lays the page out again before the next frame.
        waitForRendering(page)
        const item = findChild(page, name)
        verify(item, name)
        const top = item.mapToItem(page.contentItem, 0, 0).y
        page.contentY = Math.max(0, Math.min(top - 40, page.contentHeight - page.height))
        mouseClick(item)
    }

    function answer(dialog, buttonName) {
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.footer, buttonName))
        tryCompare(dialog, "visible", false)
    }

    function test_a_first_session_from_setup_to_restore() {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        let page = pageOf(shell)

        // The clinic's own details.
        press(page, "editClinic")
        const form = findChild(page, "clinicDetailsDialog")
        tryCompare(form, "opened", true)
        findChild(form.contentItem, "clinicNameField").text = " عيادة النور "
        findChild(form.contentItem, "clinicPhoneField").text = "0100 222 3333"
        answer(form, "formSave")
        tryCompare(MessageBars, "text", "تم حفظ الإعدادات")
        compare(findChild(findChild(page, "clinicNameRow"), "infoValue").text, "عيادة النور")

        // The logo.
        FilePickerScript.chosenPath = TestSupport.writeScratchFile("logo.png", "not really an image")
        press(page, "logoButton")
        tryCompare(findChild(page, "logoButton"), "text", "تغيير الشعار")

        // English and dark.
        press(page, "segment_en")
        press(page, "segment_" + AppServices.Dark)
        compare(findChild(shell, "sidebarEntry5").text, "Settings")
        verify(Theme.dark)

        // A backup.
        page = go(shell, 6)
        mouseClick(findChild(findChild(page, "createCard"), "cardButton"))
        tryVerify(() => MessageBars.text.startsWith("Backup created successfully!\n"))
        const backupFile = MessageBars.text.split("\n")[1].slice(1, -1)
        verify(backupFile.endsWith(".json"), MessageBars.text)
        verify(findChild(page, "lastBackupText").text.indexOf(AppServices.lastBackup) > 0)
        verify(AppServices.lastBackup !== "Never")

        // Every record deleted; the settings stay.
        page = go(shell, 5)
        press(page, "deleteAllButton")
        answer(findChild(page, "deleteDialog"), "confirmAccept")
        tryVerify(() => MessageBars.text.startsWith("All application data deleted successfully!\n"))
        compare(TestSupport.recordCounts(), { "patients": 0, "prescriptions": 0, "appointments": 0 })
        compare(AppServices.clinicName, "عيادة النور")

        // Back to Arabic, then the restore brings English back with the records.
        press(page, "segment_ar")
        compare(findChild(shell, "sidebarEntry6").text, "النسخ الاحتياطي")
        page = go(shell, 6)
        FilePickerScript.chosenPath = backupFile
        mouseClick(findChild(findChild(page, "restoreCard"), "cardButton"))
        answer(findChild(page, "restoreDialog"), "confirmAccept")
        tryVerify(() => MessageBars.text.startsWith("Backup restored successfully!\n"))
        compare(TestSupport.recordCounts(), sampleCounts)
        compare(AppServices.locale, "en")
        compare(findChild(shell, "sidebarEntry6").text, "Backup")
        compare(findChild(page, "backupTitle").text, "Backup & Restore")
        compare(AppServices.clinicName, "عيادة النور")
        compare(AppServices.clinicPhone, "0100 222 3333")
        verify(Theme.dark)
    }
}
