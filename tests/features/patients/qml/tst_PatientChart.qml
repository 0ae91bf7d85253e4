import QtQuick
import QtTest
import Tessaloran
import TestSupport

// The patient's chart in the details view: the history newest first, and a repeat
// that opens the prescription form filled in and checked against the allergies.
TestCase {
    id: testCase

    name: "PatientChart"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 1
        }
    }

    function init() {
        failOnWarning(/./)
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
    }

    function cleanup() {
        MessageBars.dismiss()
        TestSupport.useSystemClock()
    }

    // The details of the newest patient of the register.
    function openDetails() {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        const page = shell.currentPage
        const list = findChild(page, "patientList")
        tryVerify(() => list.visible && list.itemAtIndex(0) !== null)
        mouseClick(list.itemAtIndex(0), 200, list.itemAtIndex(0).height / 2)
        tryVerify(() => findChild(page, "patientDetails") !== null && findChild(page, "patientDetails").opened)
        // The chart is under the patient's details: scrolled to, as the user does.
        const details = findChild(page, "patientDetails")
        const body = details.contentItem
        waitForRendering(body)
        body.contentY = Math.max(0, body.contentHeight - body.height)
        return details
    }

    function historyList(details, name) {
        const list = findChild(details.contentItem, name)
        tryVerify(() => list.visible && list.count > 0 && list.itemAtIndex(list.count - 1) !== null)
        return list
    }

    // A click apart from the one before by more than a double click's interval, as a
    // user's clicks on two buttons are: the two would otherwise be one double click.
    function clickApart(item) {
        mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, Qt.NoModifier, Qt.styleHints.mouseDoubleClickInterval + 50)
    }

    function openedIn(parent, name) {
        tryVerify(() => findChild(parent, name) !== null && findChild(parent, name).opened)
        return findChild(parent, name)
    }

    function test_a_patient_without_history_reads_so_in_both_lists() {
        TestSupport.addPatient({ "name": "Omar" })
        const details = openDetails()
        for (const list of [{ tab: "appointmentsTab", frame: "appointmentsFrame", empty: "No appointments" },
                            { tab: "prescriptionsTab", frame: "prescriptionsFrame", empty: "No prescriptions" }]) {
            clickApart(findChild(details.contentItem, list.tab))
            const panel = findChild(findChild(details.contentItem, list.frame), "emptyPanel")
            tryVerify(() => panel.visible, 5000, list.empty)
            compare(panel.title, list.empty)
        }
    }

    function test_the_history_newest_first_and_a_repeat_filled_in_and_checked() {
        const other = TestSupport.addPatient({ "name": "Omar" })
        const sara = TestSupport.addPatient({ "name": "Sara", "allergies": "البنسلين" })
        TestSupport.addAppointment({ "patient_id": sara, "patient_name": "Sara", "date": "2025-01-05", "time": "09:00",
                                     "status": "completed", "notes": "First visit" })
        TestSupport.addAppointment({ "patient_id": sara, "patient_name": "Sara", "date": "2025-03-02", "time": "11:30",
                                     "status": "scheduled", "type": "متابعة", "notes": "Bring the X-ray" })
        TestSupport.addAppointment({ "patient_id": other, "patient_name": "Omar", "date": "2025-04-01", "time": "10:00" })
        TestSupport.fixClock(new Date(2025, 0, 5, 9, 30))
        TestSupport.addPrescription({ "patient_id": sara, "patient_name": "Sara", "diagnosis": "Otitis", "notes": "Review",
                                      "medications": JSON.stringify([{ "name": "Augmentin", "form": "Tablet 1g",
                                                                       "dosage": "1 tablet", "frequency": "Twice daily",
                                                                       "duration": "7 days", "instructions": "After meals" }]) })
        TestSupport.fixClock(new Date(2025, 2, 2, 12, 0))
        TestSupport.addPrescription({ "patient_id": sara, "patient_name": "Sara", "diagnosis": "Flu",
                                      "medications": JSON.stringify([{ "name": "Panadol" }]) })
        TestSupport.addPrescription({ "patient_id": other, "patient_name": "Omar", "diagnosis": "Cough",
                                      "medications": JSON.stringify([{ "name": "Brufen" }]) })
        TestSupport.useSystemClock()

        const details = openDetails()
        compare(findChild(details.header, "detailsName").text, "Sara")
        const appointments = historyList(details, "appointmentHistory")
        compare(appointments.count, 2)
        compare(appointments.itemAtIndex(0).date, "2025-03-02")
        compare(appointments.itemAtIndex(0).notes, "Bring the X-ray")
        compare(appointments.itemAtIndex(1).date, "2025-01-05")
        compare(appointments.itemAtIndex(1).status, "completed")

        clickApart(findChild(details.contentItem, "prescriptionsTab"))
        const prescriptions = historyList(details, "prescriptionHistory")
        compare(prescriptions.count, 2)
        compare(prescriptions.itemAtIndex(0).prescription.diagnosis, "Flu")
        const older = prescriptions.itemAtIndex(1)
        compare(older.prescription.diagnosis, "Otitis")

        clickApart(findChild(older, "repeatButton"))
        const form = openedIn(details.contentItem, "prescriptionForm")
        compare(form.title, "وصفة طبية جديدة")
        compare(form.form.patientId, sara)
        compare(findChild(findChild(form.contentItem, "diagnosisField"), "fieldInput").text, "Otitis")
        const row = findChild(form.contentItem, "medicationRow0")
        compare(row.name, "Augmentin")
        compare(row.dosage, "1 tablet")
        compare(row.instructions, "After meals")
        // The allergy check runs on the repeat as on any prescription.
        tryVerify(() => row.warning !== "")
        clickApart(findChild(form.footer, "formSave"))
        const warning = openedIn(form, "warningDialog")
        clickApart(findChild(warning, "confirmAccept"))
        tryVerify(() => findChild(details.contentItem, "prescriptionForm") === null)
        tryCompare(prescriptions, "count", 3)
        tryVerify(() => prescriptions.itemAtIndex(0) !== null && prescriptions.itemAtIndex(0).prescription.diagnosis === "Otitis")
        compare(TestSupport.recordCounts().prescriptions, 4)

        clickApart(findChild(prescriptions.itemAtIndex(1), "editButton"))
        const editing = openedIn(details.contentItem, "prescriptionForm")
        compare(editing.title, "Edit Prescription")
        compare(findChild(findChild(editing.contentItem, "diagnosisField"), "fieldInput").text, "Flu")
    }

    // A form opened from the chart holds the patient (and a repeat its prescription)
    // from the start: nothing has been changed yet, so Escape closes it at once.
    function test_a_form_opened_from_the_chart_closes_at_once_untouched_data() {
        return [
            { tag: "new appointment", tab: "appointmentsTab", button: "newAppointment", form: "appointmentForm" },
            { tag: "new prescription", tab: "prescriptionsTab", button: "newPrescription", form: "prescriptionForm" },
            { tag: "repeat", tab: "prescriptionsTab", button: "repeatButton", form: "prescriptionForm" }
        ]
    }

    function test_a_form_opened_from_the_chart_closes_at_once_untouched(data) {
        const ali = TestSupport.addPatient({ "name": "Ali" })
        TestSupport.addPrescription({ "patient_id": ali, "patient_name": "Ali", "diagnosis": "Flu",
                                      "medications": JSON.stringify([{ "name": "Panadol" }]) })
        const details = openDetails()
        clickApart(findChild(details.contentItem, data.tab))
        const opener = data.button === "repeatButton"
                ? findChild(historyList(details, "prescriptionHistory").itemAtIndex(0), data.button)
                : findChild(details.contentItem, data.button)
        clickApart(opener)
        const form = openedIn(details.contentItem, data.form)
        compare(form.form.patientId, ali)
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(details.contentItem, data.form) === null)
    }

    // A stored line the form cannot hold is not dropped without a word.
    function test_editing_a_prescription_with_an_unreadable_line_says_so() {
        const ali = TestSupport.addPatient({ "name": "Ali" })
        TestSupport.addPrescription({ "patient_id": ali, "patient_name": "Ali",
                                      "medications": JSON.stringify([{ "name": "Panadol" }, 5]) })
        const details = openDetails()
        clickApart(findChild(details.contentItem, "prescriptionsTab"))
        const prescriptions = historyList(details, "prescriptionHistory")
        clickApart(findChild(prescriptions.itemAtIndex(0), "editButton"))
        const form = openedIn(details.contentItem, "prescriptionForm")
        compare(findChild(form.contentItem, "medicationRow0").name, "Panadol")
        compare(form.note, "1 medication line could not be read; saving keeps only the medications shown")
    }
}
