import QtQuick
import QtTest
import Tessaloran
import TestSupport

// A backup from another computer whose records look like markup: after the restore,
// every page, card and dialog shows the characters as they were typed, and nothing
// that a record names (an image, a link) is fetched.
TestCase {
    id: testCase

    name: "RestoredText"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 6
        }
    }

    property string server
    property var hostile: []

    function init() {
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
        TestSupport.fixClock(new Date(2025, 2, 7, 10, 0))
        FilePickerScript.active = true
        server = TestSupport.startRequestRecorder()
        hostile = [
            "<b>BOLD</b> <font color=red>Red</font> <img src=\"" + server + "name.png\"> Ali",
            "<a href=\"https://example.org\">x</a> <img src=\"" + server + "link.png\">",
            "&amp; &lt;b&gt; <i>كشف</i>",
            "<> <",
            "\u202Eright to left override"
        ]
    }

    function cleanup() {
        FilePickerScript.active = false
        MessageBars.dismiss()
        TestSupport.useSystemClock()
    }

    // One patient, appointment and prescription of today per hostile text; every field
    // names itself, so a text found on screen is the field's own.
    function backupText() {
        const backup = { "version": 1, "exported_at": "2025-03-07T09:00:00.000", "app": "Tessaloran",
                         "patients": [], "prescriptions": [], "appointments": [],
                         "settings": { "clinic_name": "clinic " + hostile[0], "doctor_name": "doctor " + hostile[2],
                                       "clinic_address": "address " + hostile[1], "locale": "en" } }
        for (let i = 0; i < hostile.length; ++i) {
            const h = hostile[i]
            backup.patients.push({ "id": "p" + i, "name": h, "phone": "0100 " + i, "gender": "gender " + h,
                                   "medical_history": "history " + h, "allergies": "allergies " + h,
                                   "notes": "notes " + h, "address": "address " + h,
                                   "created_at": "2025-03-07T08:0" + i + ":00.000",
                                   "updated_at": "2025-03-07T08:0" + i + ":00.000" })
            backup.appointments.push({ "id": "a" + i, "patient_id": "p" + i, "patient_name": h,
                                       "date": "2025-03-07", "time": "1" + i + ":00", "duration_minutes": 30,
                                       "type": "type " + h, "status": "scheduled", "notes": "notes " + h,
                                       "created_at": "2025-03-07T08:00:00.000" })
            const medications = [{ "name": "medicine " + h, "form": "form " + h, "dosage": "dosage " + h,
                                   "frequency": "frequency " + h, "duration": "duration " + h,
                                   "instructions": "instructions " + h }]
            backup.prescriptions.push({ "id": "rx" + i, "patient_id": "p" + i, "patient_name": h,
                                        "diagnosis": "diagnosis " + h, "medications": JSON.stringify(medications),
                                        "notes": "notes " + h, "created_at": "2025-03-07T08:0" + i + ":00.000" })
        }
        return JSON.stringify(backup)
    }

    function pageOf(shell) {
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell.currentPage
    }

    function go(shell, index) {
        mouseClick(findChild(shell, "sidebarEntry" + index))
        return pageOf(shell)
    }

    function firstRowOf(page, listName) {
        tryVerify(() => findChild(page, listName) !== null && findChild(page, listName).itemAtIndex(0) !== null)
        return findChild(page, listName).itemAtIndex(0)
    }

    // Every text of the window is plain, and each of `expected` stands in one of them.
    function verifyShownAsTyped(root, where, expected) {
        waitForRendering(root.contentItem)
        compare(TestSupport.markupReadingTexts(root), [], where)
        const texts = TestSupport.shownTexts(root)
        for (const text of expected)
            verify(texts.some(shown => shown.indexOf(text) >= 0), where + ": " + text)
    }

    function withPrefix(prefix) {
        return hostile.map(h => prefix + h)
    }

    function test_restored_records_are_shown_as_typed() {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        let page = pageOf(shell)

        FilePickerScript.chosenPath = TestSupport.writeScratchFile("hostile.json", backupText())
        mouseClick(findChild(findChild(page, "restoreCard"), "cardButton"))
        const confirm = findChild(page, "restoreDialog")
        tryCompare(confirm, "opened", true)
        mouseClick(findChild(confirm.footer, "confirmAccept"))
        tryCompare(confirm, "visible", false)
        tryVerify(() => MessageBars.showing && MessageBars.text.startsWith("Backup restored successfully!\n"))
        MessageBars.dismiss()

        page = go(shell, 0)
        firstRowOf(page, "todayList")
        verifyShownAsTyped(root, "dashboard", withPrefix("type ").concat(hostile))

        page = go(shell, 1)
        const firstPatient = firstRowOf(page, "patientList")
        verifyShownAsTyped(root, "patients", hostile.concat(withPrefix("gender ")))
        mouseClick(firstPatient)
        const details = findChild(page, "patientDetails")
        tryCompare(details, "opened", true)
        const shown = details.patient.name
        verifyShownAsTyped(root, "details", [shown, "history " + shown, "allergies " + shown, "notes " + shown,
                                             "address " + shown])
        details.close()
        tryVerify(() => findChild(page, "patientDetails") === null)
        mouseClick(findChild(firstPatient, "deletePatient"))
        const question = findChild(page, "deleteDialog")
        tryCompare(question, "opened", true)
        verifyShownAsTyped(root, "delete question", [shown])
        question.close()
        tryCompare(question, "visible", false)
        mouseClick(findChild(firstPatient, "editPatient"))
        tryVerify(() => findChild(page, "patientForm") !== null && findChild(page, "patientForm").opened)
        verifyShownAsTyped(root, "patient form", [shown, "history " + shown])
        findChild(page, "patientForm").close()
        tryVerify(() => findChild(page, "patientForm") === null)

        page = go(shell, 2)
        firstRowOf(page, "prescriptionList")
        verifyShownAsTyped(root, "prescriptions", hostile.concat(withPrefix("diagnosis "), withPrefix("medicine ")))

        page = go(shell, 3)
        firstRowOf(page, "appointmentList")
        verifyShownAsTyped(root, "appointments", hostile.concat(withPrefix("type ")))

        page = go(shell, 5)
        verifyShownAsTyped(root, "settings", ["clinic " + hostile[0], "doctor " + hostile[2], "address " + hostile[1]])

        // Arabic lays the same texts out again.
        TestSupport.resetSettings({ "locale": "ar", "clinic_name": "clinic " + hostile[0] })
        page = go(shell, 1)
        firstRowOf(page, "patientList")
        verifyShownAsTyped(root, "patients in Arabic", hostile)

        compare(TestSupport.recordedRequests(), 0)
    }
}
