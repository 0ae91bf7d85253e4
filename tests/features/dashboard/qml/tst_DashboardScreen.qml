import QtQuick
import QtTest
import QtQuick.Controls
import Tessaloran
import TestSupport

// The dashboard in the whole window, as the user meets it first.
TestCase {
    id: testCase

    name: "DashboardScreen"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 0
        }
    }

    property var root: null

    function init() {
        failOnWarning(/./)
        TestSupport.resetSettings({ "locale": "en", "doctor_name": "Dr. Huda" })
        TestSupport.clearClinicRecords()
    }

    function cleanup() {
        MessageBars.dismiss()
        TestSupport.useSystemClock()
    }

    function openPage() {
        root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell.currentPage
    }

    // The value shown on a counter card once the page has built it.
    function cardValue(page, name) {
        tryVerify(() => findChild(page, name) !== null)
        return findChild(findChild(page, name), "statValue").text
    }

    function test_an_empty_clinic_shows_four_zeros_and_both_empty_panels() {
        const page = openPage()
        for (const name of ["totalPatientsCard", "todayAppointmentsCard", "monthlyPrescriptionsCard",
                            "monthlyAppointmentsCard"])
            compare(cardValue(page, name), "0", name)
        tryVerify(() => findChild(page, "noAppointmentsPanel").visible)
        tryVerify(() => findChild(page, "noPatientsPanel").visible)
        verify(!findChild(page, "todayList").visible)
        compare(findChild(page, "greeting").text, "Welcome back, \u2068Dr. Huda\u2069")
    }

    function test_the_date_line_in_both_languages_data() {
        return [
            { tag: "English", locale: "en", line: "Monday, 3 March 2025", day: "3 Mar", month: "March 2025" },
            { tag: "Arabic", locale: "ar", line: "الاثنين, 3 مارس 2025", day: "3 مارس", month: "مارس 2025" }
        ]
    }

    function test_the_date_line_in_both_languages(data) {
        TestSupport.fixClock(new Date(2025, 2, 3, 10, 0))
        TestSupport.resetSettings({ "locale": data.locale })
        const page = openPage()
        compare(findChild(page, "dateLine").text, data.line)
        compare(findChild(findChild(page, "todayAppointmentsCard"), "statSubtitle").text, data.day)
        compare(findChild(findChild(page, "monthlyPrescriptionsCard"), "statSubtitle").text, data.month)
    }

    function test_a_patient_saved_through_new_patient_raises_the_total_when_the_dialog_closes() {
        TestSupport.addPatient({ "name": "Ali Hassan" })
        const page = openPage()
        compare(cardValue(page, "totalPatientsCard"), "1")

        mouseClick(findChild(page, "newPatientAction"))
        tryVerify(() => findChild(page, "patientForm") !== null && findChild(page, "patientForm").opened)
        const form = findChild(page, "patientForm")
        const input = findChild(findChild(form.contentItem, "nameField"), "fieldInput")
        mouseClick(input)
        for (const character of "Mona Khalid")
            keyClick(character)
        mouseClick(findChild(form.footer, "formSave"))
        tryVerify(() => findChild(page, "patientForm") === null)
        tryCompare(MessageBars, "text", "Patient added successfully")
        tryVerify(() => page.ready && cardValue(page, "totalPatientsCard") === "2")
        const recent = findChild(page, "recentList")
        tryCompare(recent, "count", 2)
        tryVerify(() => recent.itemAtIndex(0) !== null)
        compare(recent.itemAtIndex(0).patient.name, "Mona Khalid")
    }

    function test_cancelling_new_patient_reloads_without_change() {
        const page = openPage()
        mouseClick(findChild(page, "newPatientAction"))
        tryVerify(() => findChild(page, "patientForm") !== null && findChild(page, "patientForm").opened)
        mouseClick(findChild(findChild(page, "patientForm").footer, "formCancel"))
        tryVerify(() => findChild(page, "patientForm") === null)
        tryVerify(() => page.ready)
        compare(cardValue(page, "totalPatientsCard"), "0")
        compare(TestSupport.recordCounts().patients, 0)
    }

    function test_view_all_points_to_the_sidebar_data() {
        return [
            { tag: "appointments", button: "viewAllAppointments", text: "Navigate to Appointments from the sidebar" },
            { tag: "patients", button: "viewAllPatients", text: "Navigate to Patients from the sidebar" }
        ]
    }

    function test_view_all_points_to_the_sidebar(data) {
        const page = openPage()
        tryVerify(() => findChild(page, data.button) !== null)
        const button = findChild(page, data.button)
        // The sections are laid out after the body is built: click where the button stands.
        tryVerify(() => button.width > 0 && button.mapToItem(root.contentItem, 0, 0).x > 240)
        waitForRendering(root.contentItem)
        mouseClick(button)
        tryCompare(MessageBars, "text", data.text)
        compare(MessageBars.kind, MessageBars.Info)
        const shell = findChild(root.contentItem, "mainShell")
        compare(shell.selectedIndex, 0)
    }

    function test_f5_reloads() {
        const page = openPage()
        TestSupport.addPatient({ "name": "Sara" })
        compare(cardValue(page, "totalPatientsCard"), "0")
        // A window shortcut reaches only the active window.
        root.requestActivate()
        tryVerify(() => root.active)
        keyClick(Qt.Key_F5)
        tryVerify(() => page.ready && cardValue(page, "totalPatientsCard") === "1")
    }

    function test_a_no_show_appointment_is_amber_with_its_chip() {
        TestSupport.fixClock(new Date(2025, 2, 3, 10, 0))
        TestSupport.addAppointment({ "patient_name": "Ali Hassan", "date": "2025-03-03", "time": "14:30",
                                     "status": "no_show" })
        const page = openPage()
        compare(cardValue(page, "todayAppointmentsCard"), "1")
        const list = findChild(page, "todayList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        const row = list.itemAtIndex(0)
        compare(findChild(row, "statusChipText").text, "NO_SHOW")
        compare(findChild(row, "statusChipText").color, Theme.warning)
        compare(findChild(row, "statusBar").color, Theme.warning)
        // The time first in English, whatever the type's script.
        compare(findChild(row, "appointmentTimeAndType").text, "\u200E\u20682:30 PM\u2069 · \u2068كشف\u2069")
    }

    function test_an_appointment_booked_through_new_appointment_counts_when_the_dialog_closes() {
        TestSupport.addPatient({ "name": "Ali Hassan" })
        const page = openPage()
        compare(cardValue(page, "todayAppointmentsCard"), "0")

        mouseClick(findChild(page, "newAppointmentAction"))
        tryVerify(() => findChild(page, "appointmentForm") !== null && findChild(page, "appointmentForm").opened)
        const form = findChild(page, "appointmentForm")
        const input = findChild(form.contentItem, "patientInput")
        mouseClick(input)
        for (const character of "Ali")
            keyClick(character)
        // The suggestions open in the window's overlay.
        tryVerify(() => findChild(root.Overlay.overlay, "patientList") !== null)
        const suggestions = findChild(root.Overlay.overlay, "patientList")
        tryVerify(() => suggestions.count === 1 && suggestions.itemAtIndex(0) !== null)
        mouseClick(suggestions.itemAtIndex(0))
        tryVerify(() => findChild(form.contentItem, "patientInput").text.indexOf("Ali Hassan") >= 0)
        mouseClick(findChild(form.footer, "formSave"))
        tryVerify(() => findChild(page, "appointmentForm") === null)
        tryVerify(() => page.ready && cardValue(page, "todayAppointmentsCard") === "1")
        compare(cardValue(page, "monthlyAppointmentsCard"), "1")
        compare(TestSupport.recordCounts().appointments, 1)
    }

    function test_pulling_the_page_down_reloads() {
        const page = openPage()
        TestSupport.addPatient({ "name": "Sara" })
        compare(cardValue(page, "totalPatientsCard"), "0")
        const flickable = findChild(page, "dashboardPage")
        mousePress(flickable, flickable.width / 2, 200)
        for (let y = 210; y <= 500; y += 10)
            mouseMove(flickable, flickable.width / 2, y)
        tryVerify(() => flickable.contentY < -flickable.pullToReload)
        mouseRelease(flickable, flickable.width / 2, 500)
        tryVerify(() => page.ready && cardValue(page, "totalPatientsCard") === "1")
    }
}
