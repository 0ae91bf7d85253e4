import QtQuick
import QtTest
import Tessaloran
import TestSupport

// A save that fails (the database held by another program) keeps the form open with
// everything typed and says why inside it; once the file is free, Save stores it.
TestCase {
    id: testCase

    name: "FailedSave"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 0
        }
    }

    property string patientId

    function init() {
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
        patientId = TestSupport.addPatient({ "name": "Ali Hassan", "phone": "0100 555 1234" })
    }

    function cleanup() {
        TestSupport.unlockClinicDatabase()
        MessageBars.dismiss()
    }

    function test_a_failed_save_keeps_the_form_and_says_why_data() {
        return [
            { tag: "patient", page: 1, button: "addPatient", dialog: "patientForm", table: "patients",
              fill: form => form.name = "Huda Mahmoud", kept: form => form.name === "Huda Mahmoud",
              failure: "Failed to add patient: database is locked" },
            { tag: "prescription", page: 2, button: "newPrescription", dialog: "prescriptionForm",
              table: "prescriptions",
              fill: form => {
                  form.choosePatient(patientId, "Ali Hassan", "Ali Hassan")
                  form.diagnosis = "Acute bronchitis"
                  form.rows.setName(0, "Panadol")
              },
              kept: form => form.diagnosis === "Acute bronchitis" && form.patientId === patientId
                            && form.rows.count === 1,
              failure: "Failed to create prescription: database is locked" },
            { tag: "appointment", page: 3, button: "newAppointment", dialog: "appointmentForm",
              table: "appointments",
              fill: form => {
                  form.choosePatient(patientId, "Ali Hassan", "Ali Hassan")
                  form.notes = "Bring the old results"
              },
              kept: form => form.notes === "Bring the old results" && form.patientId === patientId,
              failure: "Failed to schedule appointment: database is locked" },
        ]
    }

    function test_a_failed_save_keeps_the_form_and_says_why(data) {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        mouseClick(findChild(shell, "sidebarEntry" + data.page))
        tryVerify(() => shell.currentPage && shell.currentPage.objectName !== "dashboardPage"
                        && shell.currentPage.ready && !shell.switching)
        const page = shell.currentPage
        mouseClick(findChild(page, data.button))
        let dialog = null
        tryVerify(() => {
            dialog = findChild(page, data.dialog)
            return dialog !== null && dialog.opened
        })
        data.fill(dialog.form)
        const before = TestSupport.recordCounts()[data.table]

        TestSupport.lockClinicDatabase()
        mouseClick(findChild(dialog.footer, "formSave"))
        // The save waits a few seconds for the other program before it fails; a new
        // patient waits twice (the comparison with the register, then the add), and
        // SQLite counts its waits in sleeps asked for, which a busy machine stretches.
        const failure = findChild(dialog.footer, "formFailure")
        tryCompare(failure, "visible", true, 60000)
        compare(findChild(failure, "noticeText").text, data.failure)
        verify(dialog.opened)
        verify(data.kept(dialog.form))
        TestSupport.unlockClinicDatabase()
        compare(TestSupport.recordCounts()[data.table], before)

        // Saved again once the file is free: the form closes and the record is there.
        mouseClick(findChild(dialog.footer, "formSave"))
        tryVerify(() => findChild(page, data.dialog) === null || !findChild(page, data.dialog).opened)
        compare(TestSupport.recordCounts()[data.table], before + 1)
    }
}
