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

    function typeText(text) {
        for (const character of text)
            keyClick(character)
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
        for (const entry of ["editAppointment", "markCompleted", "markCancelled", "markNoShow", "sendReminder",
                             "deleteAppointment"]) {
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

    // One stray click must not lose a booking: Delete names the patient, the day and
    // the time and waits for the answer.
    function test_delete_asks_first_naming_the_appointment() {
        addAppointments()
        const page = openPage()
        const dialog = findChild(page, "deleteDialog")
        for (const answer of ["confirmCancel", "confirmAccept"]) {
            const menu = openMenu(cardAt(listOf(page), 1))
            mouseClick(findChild(menu, "deleteAppointment"))
            tryVerify(() => dialog.opened)
            const question = findChild(dialog, "confirmText").text
            verify(question.indexOf("Mona Khalid") >= 0 && question.indexOf("2025-03-07") >= 0
                   && question.indexOf("2:30 PM") >= 0, question)
            mouseClick(findChild(dialog, answer))
            tryVerify(() => !dialog.visible)
        }
        tryCompare(MessageBars, "text", "Appointment deleted")
        compare(TestSupport.recordCounts().appointments, 2)
        // The list on show (every day) stays, without the deleted one.
        tryCompare(listOf(page), "count", 2)
        compare(page.controller.filter, AppointmentsController.All)
    }

    // A mistaken outcome is taken back; the page shows the appointment's day with it.
    function test_an_outcome_is_taken_back_to_scheduled() {
        TestSupport.addAppointment({ "patient_id": aliId, "date": "2025-03-09", "time": "09:00", "status": "cancelled" })
        const page = openPage()
        let menu = openMenu(cardAt(listOf(page), 0))
        verify(findChild(menu, "markScheduled").visible)
        mouseClick(findChild(menu, "markScheduled"))
        tryCompare(MessageBars, "text", "Status updated")
        tryCompare(findChild(page, "dateButton"), "text", "2025-03-09")
        const card = cardAt(listOf(page), 0)
        tryCompare(findChild(card, "statusText"), "text", "SCHEDULED")
        menu = openMenu(card)
        verify(!findChild(menu, "markScheduled").visible)
        menu.close()
    }

    // The filters: the day steps and "Today" show a day, "All" and "Upcoming" theirs;
    // the active one is filled.
    function test_the_filters_mark_the_active_one() {
        addAppointments()
        TestSupport.addAppointment({ "patient_id": aliId, "date": "2025-03-01", "time": "09:00" })
        const page = openPage()
        compare(listOf(page).count, 4)
        const filled = name => findChild(page, name).look === ActionButton.Filled
        verify(filled("allButton") && !filled("dateButton") && !filled("upcomingButton"))
        mouseClick(findChild(page, "upcomingButton"))
        tryCompare(listOf(page), "count", 3)
        verify(filled("upcomingButton") && !filled("allButton"))
        mouseClick(findChild(page, "nextDay"))
        tryCompare(findChild(page, "dateButton"), "text", "2025-03-08")
        tryCompare(listOf(page), "count", 1)
        verify(filled("dateButton") && !filled("upcomingButton"))
        mouseClick(findChild(page, "previousDay"))
        mouseClick(findChild(page, "previousDay"))
        tryCompare(findChild(page, "dateButton"), "text", "2025-03-06")
        mouseClick(findChild(page, "todayButton"))
        tryCompare(findChild(page, "dateButton"), "text", "2025-03-07")
        tryCompare(listOf(page), "count", 2)
    }

    function openForm(page, opener) {
        mouseClick(opener)
        let form = null
        tryVerify(() => {
            form = findChild(page, "appointmentForm")
            return form !== null && form.opened
        })
        return form
    }

    // Edit opens the form on the appointment's values; moved to the next day, the page
    // follows it there, with its notes on the card.
    function test_an_appointment_is_edited_and_the_book_follows_it() {
        TestSupport.addAppointment({ "patient_id": monaId, "patient_name": "Mona Khalid", "date": "2025-03-07",
                                     "time": "14:30", "duration_minutes": 45, "notes": "bring the x-ray", "status": "no_show" })
        const page = openPage()
        const card = cardAt(listOf(page), 0)
        compare(findChild(card, "notesText").text, "bring the x-ray")
        const menu = openMenu(card)
        const form = openForm(page, findChild(menu, "editAppointment"))
        compare(findChild(form.header, "formTitle").text, "Edit Appointment")
        verify(findChild(findChild(form.contentItem, "patientField"), "patientInput").text.indexOf("Mona Khalid") >= 0)
        compare(findChild(findChild(form.contentItem, "timeField"), "timeInput").text, "2:30 PM")
        compare(findChild(findChild(form.contentItem, "durationChoice"), "choiceBox").displayText, "45 min")
        const date = findChild(findChild(form.contentItem, "dateField"), "fieldInput")
        date.selectAll()
        date.forceActiveFocus()
        typeText("2025-03-08")
        mouseClick(findChild(form.footer, "formSave"))
        tryVerify(() => !form || !form.opened)
        tryCompare(MessageBars, "text", "Appointment updated")
        tryCompare(findChild(page, "dateButton"), "text", "2025-03-08")
        const moved = cardAt(listOf(page), 0)
        compare(findChild(moved, "patientName").text, "Mona Khalid")
        compare(findChild(moved, "statusText").text, "NO_SHOW")
        compare(TestSupport.recordCounts().appointments, 1)
    }

    // A time in the way of a scheduled appointment is named in amber and the button
    // becomes "Book Anyway"; the second save books. A typed time is shown as the
    // interface shows times.
    function test_an_overlap_is_named_and_booked_anyway() {
        TestSupport.addAppointment({ "patient_id": aliId, "patient_name": "Ali Hassan", "date": "2025-03-07",
                                     "time": "14:00", "duration_minutes": 60 })
        const page = openPage()
        listOf(page)
        page.controller.loadDay("2025-03-07")
        const form = openForm(page, findChild(page, "newAppointment"))
        const patientField = findChild(form.contentItem, "patientField")
        mouseClick(findChild(patientField, "patientInput"))
        typeText("mona")
        tryVerify(() => patientField.suggestions.count === 1 && !patientField.suggestions.loading)
        keyClick(Qt.Key_Return)
        const time = findChild(findChild(form.contentItem, "timeField"), "timeInput")
        time.selectAll()
        time.forceActiveFocus()
        typeText("2:30 pm")
        keyClick(Qt.Key_Tab)
        tryCompare(time, "text", "2:30 PM")
        const save = findChild(form.footer, "formSave")
        mouseClick(save)
        const note = findChild(form.footer, "formNote")
        tryVerify(() => note.visible)
        const noteText = findChild(note, "noticeText").text
        verify(noteText.indexOf("Ali Hassan") >= 0 && noteText.indexOf("2:00 PM") >= 0, noteText)
        compare(save.text, "Book Anyway")
        compare(TestSupport.recordCounts().appointments, 1)
        mouseClick(save)
        tryVerify(() => !form || !form.opened)
        tryCompare(listOf(page), "count", 2)
        compare(TestSupport.recordCounts().appointments, 2)
    }

    // Escape, Cancel and the close button, the same way each time.
    function leave(form, way) {
        if (way === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(way === "cancel" ? findChild(form.footer, "formCancel") : findChild(form.header, "formClose"))
    }

    // A form without changes closes at once; one with changes asks, and Keep Editing
    // (the button that has the keyboard) leaves it open with what was chosen.
    // The "None" duration shows the 30 minutes it stands for.
    function test_a_form_with_changes_asks_before_closing_data() {
        return [
            { tag: "unchanged, Escape", changed: false, way: "escape" },
            { tag: "unchanged, Cancel", changed: false, way: "cancel" },
            { tag: "unchanged, close button", changed: false, way: "close" },
            { tag: "changed, Escape", changed: true, way: "escape" },
            { tag: "changed, Cancel", changed: true, way: "cancel" },
            { tag: "changed, close button", changed: true, way: "close" }
        ]
    }

    function test_a_form_with_changes_asks_before_closing(data) {
        const page = openPage()
        const form = openForm(page, findChild(page, "newAppointment"))
        const duration = findChild(findChild(form.contentItem, "durationChoice"), "choiceBox")
        if (data.changed) {
            duration.activated(0)
            compare(duration.displayText, "30 min")
            duration.activated(4)
            compare(duration.displayText, "60 min")
        }
        leave(form, data.way)
        if (!data.changed) {
            tryVerify(() => !findChild(page, "appointmentForm"))
            return
        }
        const question = form.discardQuestion
        tryVerify(() => question.opened)
        compare(question.title, "Discard changes?")
        tryVerify(() => findChild(question, "confirmCancel").activeFocus)
        keyClick(Qt.Key_Return)
        tryVerify(() => !question.visible)
        verify(form.opened)
        compare(duration.displayText, "60 min")
        leave(form, data.way)
        tryVerify(() => question.opened)
        mouseClick(findChild(question, "confirmAccept"))
        tryVerify(() => !findChild(page, "appointmentForm"))
        compare(TestSupport.recordCounts().appointments, 0)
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
        compare(findChild(card, "timeLabel").text, "10:15 AM")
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
        // Save adds its own message and the cause stays in sight.
        mouseClick(findChild(form.footer, "formSave"))
        tryVerify(() => error.text.indexOf("Select a patient") >= 0 && error.text.indexOf("locked") >= 0)
        // Opening the list once the register can be read tries again.
        TestSupport.unlockClinicDatabase()
        mouseClick(findChild(patientField, "openPatientList"))
        tryVerify(() => patientField.suggestions.count === 2 && !patientField.suggestions.loading, 10000)
        tryCompare(error, "text", "Select a patient")
        mouseClick(findChild(form.footer, "formCancel"))
        tryVerify(() => !findChild(page, "appointmentForm"))
    }
}
