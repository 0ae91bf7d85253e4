import QtQuick
import QtTest
import Tessaloran
import TestSupport

// The appointments page in the whole window, as the receptionist meets it.
TestCase {
    id: testCase

    name: "AppointmentsScreen"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 3
            width: 1024
            height: 700
        }
    }

    property var root: null
    property string aliId
    property string monaId

    function init() {
        // Any QML warning of the page (a failed binding, a binding loop) is a fault.
        failOnWarning(/./)
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
        TestSupport.fixClock(new Date(2025, 2, 7, 10, 0))
        UrlLauncher.recording = true
        aliId = TestSupport.addPatient({ "name": "Ali Hassan", "phone": "0100 123 4567" })
        monaId = TestSupport.addPatient({ "name": "Mona Khalid" })
    }

    function cleanup() {
        TestSupport.unlockClinicDatabase()
        MessageBars.dismiss()
        UrlLauncher.recording = false
        TestSupport.useSystemClock()
    }

    function addAppointments() {
        TestSupport.addAppointment({ "patient_id": aliId, "patient_name": "Ali Hassan", "date": "2025-03-08",
                                     "time": "09:00" })
        TestSupport.addAppointment({ "patient_id": monaId, "patient_name": "Mona Khalid", "date": "2025-03-07",
                                     "time": "14:30", "type": "متابعة" })
        TestSupport.addAppointment({ "patient_id": aliId, "date": "2025-03-07", "time": "00:15",
                                     "duration_minutes": 45 })
    }

    function openPage() {
        root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell.currentPage
    }

    function listOf(page) {
        const list = findChild(page, "appointmentList")
        tryVerify(() => !page.controller.isLoading && list.visible)
        return list
    }

    // Card `i` once the view has built it.
    function cardAt(list, i) {
        tryVerify(() => list.itemAtIndex(i) !== null)
        return list.itemAtIndex(i)
    }

    function openMenu(card) {
        mouseClick(findChild(card, "cardMenuButton"))
        const menu = findChild(card, "cardMenu")
        tryVerify(() => menu.opened)
        return menu
    }

    function test_every_appointment_on_open_with_today_on_the_date_button() {
        addAppointments()
        const page = openPage()
        const list = listOf(page)
        compare(list.count, 3)
        compare(findChild(page, "countLine").text, "3 appointments")
        compare(findChild(page, "dateButton").text, "2025-03-07")
        const first = cardAt(list, 0)
        compare(findChild(first, "timeLabel").text, "12:15 AM")
        compare(findChild(first, "durationLabel").text, "45m")
        // Without a copied name the card reads the patient's name from the register.
        compare(findChild(first, "patientName").text, "Ali Hassan")
        verify(!findChild(first, "typeBadge").visible)
        verify(findChild(cardAt(list, 1), "typeBadge").visible)
        compare(findChild(cardAt(list, 2), "patientName").text, "Ali Hassan")
    }

    function test_a_day_without_appointments_shows_the_empty_panel_and_all_lists_everything_again() {
        addAppointments()
        const page = openPage()
        listOf(page)
        page.controller.loadDay("2025-04-01")
        const panel = findChild(page, "emptyPanel")
        tryVerify(() => panel.visible)
        compare(findChild(page, "countLine").text, "0 appointments")
        compare(findChild(page, "dateButton").text, "2025-04-01")
        mouseClick(findChild(page, "allButton"))
        tryCompare(listOf(page), "count", 3)
        compare(findChild(page, "dateButton").text, "2025-04-01")
    }

    // The picker opens on the remembered day, not on today.
    function test_the_day_picker_opens_on_the_remembered_day() {
        const page = openPage()
        page.controller.loadDay("2025-03-20")
        tryCompare(findChild(page, "dateButton"), "text", "2025-03-20")
        mouseClick(findChild(page, "dateButton"))
        const picker = findChild(page, "datePicker")
        tryVerify(() => picker.opened)
        compare(picker.calendar.selectedText, "2025-03-20")
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Return)
        tryCompare(findChild(page, "dateButton"), "text", "2025-03-21")
    }

    function test_completed_turns_the_card_green_after_the_reload() {
        addAppointments()
        const page = openPage()
        const list = listOf(page)
        const menu = openMenu(cardAt(list, 1))
        mouseClick(findChild(menu, "markCompleted"))
        tryCompare(MessageBars, "text", "Status updated")
        compare(MessageBars.kind, MessageBars.Success)
        // The remembered day (today) after the change: its two appointments.
        tryCompare(listOf(page), "count", 2)
        const card = cardAt(listOf(page), 1)
        tryCompare(findChild(card, "statusText"), "text", "COMPLETED")
        compare(findChild(card, "statusText").color, Theme.success)
        compare(findChild(card, "timeLabel").color, Theme.success)
    }

    // A type or status word from a restored file can be thousands of characters long:
    // the card elides it and keeps its menu button on the card.
    function test_long_texts_are_elided_and_the_menu_stays_on_the_card() {
        TestSupport.addAppointment({ "patient_id": aliId, "patient_name": "Ali Hassan", "date": "2025-03-07",
                                     "time": "09:00", "type": "follow up ".repeat(300),
                                     "status": "postponed ".repeat(300) })
        const page = openPage()
        const card = cardAt(listOf(page), 0)
        const button = findChild(card, "cardMenuButton")
        tryVerify(() => button.width > 0)
        const right = button.mapToItem(card, button.width, 0).x
        verify(right <= card.width, right + " beyond " + card.width)
        verify(findChild(card, "typeBadge").width < card.width / 2)
        verify(findChild(card, "statusChip").width <= 160)
    }

    function test_enter_on_the_menu_button_opens_the_menu() {
        addAppointments()
        const page = openPage()
        const card = cardAt(listOf(page), 0)
        findChild(card, "cardMenuButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryVerify(() => findChild(card, "cardMenu").opened)
    }

    function test_the_menu_offers_every_entry_for_every_status_data() {
        return [
            { tag: "scheduled", status: "scheduled" },
            { tag: "completed", status: "completed" },
            { tag: "cancelled", status: "cancelled" },
            { tag: "no show", status: "no_show" }
        ]
    }

    function test_the_menu_offers_every_entry_for_every_status(data) {
        TestSupport.addAppointment({ "patient_id": aliId, "date": "2025-03-07", "time": "09:00", "status": data.status })
        const page = openPage()
        const card = cardAt(listOf(page), 0)
        compare(findChild(card, "statusText").text, data.status.toUpperCase())
        const menu = openMenu(card)
        for (const entry of ["markCompleted", "markCancelled", "markNoShow", "sendReminder", "deleteAppointment"]) {
            const item = findChild(menu, entry)
            verify(item !== null && item.visible && item.enabled, entry)
        }
        menu.close()
    }

    // A list read again gives the cards other appointments: a menu left open on a
    // card must not act on the one that took its place.
    function test_a_menu_open_when_the_list_is_read_again_closes() {
        addAppointments()
        const page = openPage()
        const card = cardAt(listOf(page), 0)
        const menu = openMenu(card)
        page.controller.loadDay("2025-03-08")
        tryVerify(() => !page.controller.isLoading && page.controller.count === 1)
        tryVerify(() => !menu.visible)
    }

    function test_delete_removes_at_once_and_the_bar_follows() {
        addAppointments()
        const page = openPage()
        const menu = openMenu(cardAt(listOf(page), 0))
        mouseClick(findChild(menu, "deleteAppointment"))
        tryCompare(MessageBars, "text", "Appointment deleted")
        tryCompare(listOf(page), "count", 1)
        compare(TestSupport.recordCounts().appointments, 2)
    }

    function test_a_reminder_opens_the_chat_or_says_why_not_data() {
        return [
            { tag: "phone", patient: "ali", url: "https://wa.me/201001234567?text=", warning: "" },
            { tag: "no phone", patient: "mona", url: "", warning: "This patient has no phone number" }
        ]
    }

    function test_a_reminder_opens_the_chat_or_says_why_not(data) {
        TestSupport.addAppointment({ "patient_id": data.patient === "ali" ? aliId : monaId, "date": "2025-03-07",
                                     "time": "14:30" })
        const page = openPage()
        const menu = openMenu(cardAt(listOf(page), 0))
        mouseClick(findChild(menu, "sendReminder"))
        if (data.url !== "") {
            tryCompare(UrlLauncher.recordedUrls, "length", 1)
            verify(UrlLauncher.recordedUrls[0].toString().startsWith(data.url))
        } else {
            tryCompare(MessageBars, "text", data.warning)
            compare(MessageBars.kind, MessageBars.Warning)
            compare(UrlLauncher.recordedUrls.length, 0)
        }
    }

    function test_the_form_refuses_save_without_a_patient_then_books_the_chosen_one() {
        const page = openPage()
        mouseClick(findChild(page, "newAppointment"))
        let form = null
        tryVerify(() => {
            form = findChild(page, "appointmentForm")
            return form !== null && form.opened
        })
        mouseClick(findChild(form.footer, "formSave"))
        const patientField = findChild(form.contentItem, "patientField")
        tryCompare(findChild(patientField, "patientError"), "text", "Select a patient")
        verify(form.opened)
        // Typing searches; the newest patients first, Enter picks the highlighted one.
        const input = findChild(patientField, "patientInput")
        mouseClick(input)
        for (const character of "mona")
            keyClick(character)
        tryVerify(() => patientField.suggestions.count === 1 && !patientField.suggestions.loading)
        keyClick(Qt.Key_Return)
        tryCompare(findChild(patientField, "patientError"), "visible", false)
        verify(input.text.indexOf("Mona Khalid") >= 0)
        mouseClick(findChild(form.footer, "formSave"))
        tryVerify(() => !form || !form.opened)
        tryCompare(MessageBars, "text", "Appointment scheduled")
        const card = cardAt(listOf(page), 0)
        compare(findChild(card, "patientName").text, "Mona Khalid")
        compare(findChild(card, "timeLabel").text, "10:00 AM")
        compare(findChild(card, "durationLabel").text, "30m")
    }

    // A register that cannot be read says why under the field; Cancel still closes.
    function test_a_patient_list_that_cannot_be_read_shows_its_text_under_the_field() {
        const page = openPage()
        TestSupport.lockClinicDatabase()
        mouseClick(findChild(page, "newAppointment"))
        let form = null
        tryVerify(() => {
            form = findChild(page, "appointmentForm")
            return form !== null && form.opened
        })
        const patientField = findChild(form.contentItem, "patientField")
        const error = findChild(patientField, "patientError")
        tryVerify(() => error.visible && error.text.indexOf("locked") >= 0, 10000)
        mouseClick(findChild(form.footer, "formCancel"))
        tryVerify(() => !findChild(page, "appointmentForm"))
    }
}
