import QtQuick
import QtTest
import Tessaloran
import TestSupport

// The backup page in the whole window, as the user meets it.
TestCase {
    id: testCase

    name: "BackupScreen"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 6
        }
    }

    readonly property var sampleCounts: ({ "patients": 2, "prescriptions": 1, "appointments": 1 })

    function init() {
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
        TestSupport.addSampleClinicRecords()
        FilePickerScript.active = true
    }

    function cleanup() {
        FilePickerScript.active = false
        TestSupport.useSystemClock()
        MessageBars.dismiss()
    }

    function openShell() {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell
    }

    // The panel's text as read, without the marks that keep the time's digits in order.
    function lastBackupText(page) {
        return findChild(page, "lastBackupText").text.replace(/[\u2066\u2069]/g, "")
    }

    function cardButton(page, card) {
        return findChild(findChild(page, card), "cardButton")
    }

    // Presses "Restore from File" and answers the confirmation with `answer`.
    function startRestore(page, answer) {
        const dialog = findChild(page, "restoreDialog")
        mouseClick(cardButton(page, "restoreCard"))
        tryCompare(dialog, "opened", true)
        if (answer === "yes")
            mouseClick(findChild(dialog.footer, "confirmAccept"))
        else if (answer === "Cancel")
            mouseClick(findChild(dialog.footer, "confirmCancel"))
        else
            mouseClick(page, 5, 5)
        tryCompare(dialog, "visible", false)
    }

    function test_the_panel_reads_never_before_the_first_backup_data() {
        return [
            { tag: "English", locale: "en", text: "Last backup: Never" },
            { tag: "Arabic", locale: "ar", text: "آخر نسخة: Never" }
        ]
    }

    function test_the_panel_reads_never_before_the_first_backup(data) {
        AppServices.changeLocale(data.locale)
        const page = openShell().currentPage
        compare(lastBackupText(page), data.text)
    }

    function dotOnEntry(shell, index) {
        return findChild(findChild(shell, "sidebarEntry" + index), "attentionDot")
    }

    // With the clock at 10 March 2025 09:00.
    function test_the_last_backup_line_reminds_when_no_backup_is_recent_data() {
        return [
            { tag: "none", locale: "en", line: "Last backup: Never", reminder: "No backup yet" },
            { tag: "none, Arabic", locale: "ar", line: "آخر نسخة: Never", reminder: "لا توجد نسخة احتياطية بعد" },
            { tag: "recent", locale: "en", stored: "2025-03-03 09:00", line: "Last backup: 2025-03-03 09:00" },
            { tag: "recent, Arabic", locale: "ar", stored: "2025-03-03 09:00", line: "آخر نسخة: 2025-03-03 09:00" },
            { tag: "older than 7 days", locale: "en", stored: "2025-03-03 08:59", line: "Last backup: 2025-03-03 08:59",
              reminder: "No backup in the last 7 days" },
            { tag: "older than 7 days, Arabic", locale: "ar", stored: "2025-01-15 17:30", line: "آخر نسخة: 2025-01-15 17:30",
              reminder: "لم يتم إنشاء نسخة احتياطية منذ أكثر من 7 أيام" }
        ]
    }

    function test_the_last_backup_line_reminds_when_no_backup_is_recent(data) {
        TestSupport.fixClock(new Date(2025, 2, 10, 9, 0))
        const settings = { "locale": data.locale }
        if (data.stored)
            settings["last_backup"] = data.stored
        TestSupport.resetSettings(settings)
        const shell = openShell()
        const page = shell.currentPage
        const due = data.reminder !== undefined

        compare(lastBackupText(page), data.line)
        const reminder = findChild(page, "backupReminderText")
        compare(reminder.visible, due)
        if (due)
            compare(reminder.text, data.reminder)
        compare(dotOnEntry(shell, 6).visible, due)
        for (const other of [0, 5, 7])
            verify(!dotOnEntry(shell, other).visible, other)
    }

    function test_creating_a_backup_writes_the_file_and_shows_its_path_and_time() {
        TestSupport.fixClock(new Date(2025, 2, 7, 9, 5, 2))
        const shell = openShell()
        const page = shell.currentPage
        const button = cardButton(page, "createCard")
        verify(findChild(page, "backupReminderText").visible)
        verify(dotOnEntry(shell, 6).visible)
        mouseClick(button)

        tryCompare(MessageBars, "showing", true)
        compare(MessageBars.kind, MessageBars.Success)
        const lines = MessageBars.text.split("\n")
        compare(lines.length, 2)
        compare(lines[0], "Backup created successfully!")
        // The path is isolated from the direction of the text around it.
        verify(lines[1].startsWith("\u2066") && lines[1].endsWith("\u2069"), lines[1])
        lines[1] = lines[1].slice(1, -1)
        verify(lines[1].endsWith("tessaloran_backup_2025-03-07_09-05-02.json"), lines[1])
        compare(lastBackupText(page), "Last backup: 2025-03-07 09:05")
        // The reminder goes as soon as the backup is made.
        verify(!findChild(page, "backupReminderText").visible)
        verify(!dotOnEntry(shell, 6).visible)
        tryCompare(button, "enabled", true)

        const written = JSON.parse(TestSupport.readTextFile(lines[1]))
        compare(written.app, "Tessaloran")
        compare(written.patients.length, 2)
        compare(written.settings.locale, "en")
    }

    function test_declining_the_restore_never_opens_the_picker_data() {
        return [
            { tag: "Cancel", answer: "Cancel" },
            { tag: "click outside", answer: "outside" }
        ]
    }

    function test_declining_the_restore_never_opens_the_picker(data) {
        FilePickerScript.chosenPath = TestSupport.writeScratchFile("empty.json", "{\"patients\": []}")
        const page = openShell().currentPage
        startRestore(page, data.answer)
        wait(100)
        compare(FilePickerScript.openCount, 0)
        verify(cardButton(page, "restoreCard").enabled)
        compare(TestSupport.recordCounts(), sampleCounts)
        verify(!MessageBars.showing)
    }

    function test_the_restore_is_busy_from_the_answer_until_the_picker_is_cancelled() {
        FilePickerScript.chosenPath = ""
        const page = openShell().currentPage
        const button = cardButton(page, "restoreCard")
        const dialog = findChild(page, "restoreDialog")
        mouseClick(button)
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.footer, "confirmAccept"))
        // The picker is open now and answers later, as the system's dialog would.
        compare(FilePickerScript.openCount, 1)
        // It shows the folder where the backups are written, made on a new machine as a backup would.
        verify(FilePickerScript.openedFolder.endsWith("/Documents/Tessaloran/backups"), FilePickerScript.openedFolder)
        verify(!button.enabled)
        verify(findChild(button, "busyRing").visible)
        tryCompare(button, "enabled", true)
        wait(100)
        verify(!MessageBars.showing)
        compare(TestSupport.recordCounts(), sampleCounts)
    }

    function test_a_file_that_is_not_json_fails_the_restore_and_keeps_every_record() {
        FilePickerScript.chosenPath = TestSupport.writeScratchFile("notes.json", "Patient list, not JSON")
        const page = openShell().currentPage
        startRestore(page, "yes")
        tryCompare(MessageBars, "showing", true)
        compare(MessageBars.kind, MessageBars.Failure)
        verify(MessageBars.text.startsWith("Restore failed: "), MessageBars.text)
        // The decoder's own words for the first bad character.
        verify(MessageBars.text.indexOf("illegal value") > 0, MessageBars.text)
        tryCompare(cardButton(page, "restoreCard"), "enabled", true)
        compare(TestSupport.recordCounts(), sampleCounts)
    }

    function test_restoring_a_backup_brings_back_the_records_and_relabels_the_whole_window() {
        TestSupport.resetSettings({ "locale": "en", "clinic_name": "Nour Clinic" })
        const shell = openShell()
        const page = shell.currentPage
        mouseClick(cardButton(page, "createCard"))
        tryCompare(MessageBars, "showing", true)
        const path = MessageBars.text.split("\n")[1].slice(1, -1)
        MessageBars.dismiss()

        TestSupport.clearClinicRecords()
        AppServices.changeLocale("ar")
        compare(findChild(shell, "sidebarEntry6").text, "النسخ الاحتياطي")
        compare(findChild(page, "backupTitle").text, "النسخ الاحتياطي والاستعادة")

        FilePickerScript.chosenPath = path
        startRestore(page, "yes")
        tryVerify(() => MessageBars.text.startsWith("Backup restored successfully!\n"))
        compare(TestSupport.recordCounts(), sampleCounts)
        compare(AppServices.locale, "en")
        compare(AppServices.clinicName, "Nour Clinic")
        compare(findChild(shell, "sidebarEntry6").text, "Backup")
        compare(findChild(page, "backupTitle").text, "Backup & Restore")
        compare(shell.currentPage, page)
        verify(cardButton(page, "restoreCard").enabled)
    }
}
