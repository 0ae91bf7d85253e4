import QtQuick
import QtTest
import Tessaloran
import TestSupport

// The patients page in the whole window, as the user meets it.
TestCase {
    id: testCase

    name: "PatientsScreen"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 1
        }
    }

    property var root: null

    function init() {
        // Any QML warning of the page (a failed binding, a binding loop) is a fault.
        failOnWarning(/./)
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
    }

    function cleanup() {
        TestSupport.unlockClinicDatabase()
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

    // The page of a clinic whose database another program holds locked: its first
    // read fails.
    function openLockedPage() {
        TestSupport.lockClinicDatabase()
        root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        // Its read waits a few seconds for the other program before it fails.
        tryVerify(() => shell.currentPage && shell.currentPage.loadError !== "" && !shell.switching, 20000)
        return shell.currentPage
    }

    function addThreePatients() {
        TestSupport.addPatient({ "name": "Ali Hassan", "phone": "0100 111" })
        TestSupport.addPatient({ "name": "Mona Khalid", "phone": "0122 333", "gender": "أنثى" })
        TestSupport.addPatient({ "name": "سارة علي" })
    }

    function listOf(page) {
        const list = findChild(page, "patientList")
        tryVerify(() => !page.controller.isLoading && list.visible)
        return list
    }

    // Row `i` of the list once the view has built it: it does so after the model changed.
    function rowAt(list, i) {
        tryVerify(() => list.itemAtIndex(i) !== null)
        return list.itemAtIndex(i)
    }

    function rowNames(list) {
        const names = []
        for (let i = 0; i < list.count; ++i)
            names.push(rowAt(list, i).patient.name)
        return names
    }

    function type(item, text) {
        mouseClick(item)
        for (const character of text)
            keyClick(character)
    }

    // The dialogs the page has open (the page owns them; the overlay shows them).
    function openDialog(page, name) {
        tryVerify(() => findChild(page, name) !== null && findChild(page, name).opened)
        return findChild(page, name)
    }

    function test_empty_register_and_search_without_matches_data() {
        return [
            { tag: "empty register", search: "", message: "Start by adding your first patient.", button: true,
              count: "0 registered patients" },
            { tag: "no match", search: "zzz", message: "Try a different search term.", button: false,
              count: "0 found" }
        ]
    }

    function test_empty_register_and_search_without_matches(data) {
        if (data.search !== "")
            addThreePatients()
        const page = openPage()
        if (data.search !== "")
            type(findChild(page, "searchField"), data.search)
        const panel = findChild(page, "emptyPanel")
        tryVerify(() => panel.visible)
        compare(findChild(page, "countLine").text, data.count)
        compare(findChild(panel, "emptyStateTitle").text, "No patients found")
        compare(findChild(panel, "emptyStateMessage").text, data.message)
        compare(findChild(panel, "emptyAddPatient") !== null, data.button)
        verify(!findChild(page, "patientList").visible)
    }

    function test_unreadable_records_show_the_error_panel_until_a_read_succeeds_data() {
        return [
            { tag: "English", locale: "en", title: "The clinic records could not be read",
              pointer: "restore a backup from the Backup page" },
            { tag: "Arabic", locale: "ar", title: "تعذر قراءة بيانات العيادة",
              pointer: "استعادة نسخة احتياطية من صفحة النسخ الاحتياطي" }
        ]
    }

    function test_unreadable_records_show_the_error_panel_until_a_read_succeeds(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        addThreePatients()
        const page = openLockedPage()
        const panel = findChild(page, "loadErrorPanel")
        tryVerify(() => panel.visible)
        compare(findChild(panel, "loadErrorCause").text, page.loadError)
        compare(findChild(panel, "loadErrorTitle").text, data.title)
        verify(findChild(panel, "loadErrorAdvice").text.indexOf(data.pointer) >= 0,
               findChild(panel, "loadErrorAdvice").text)
        verify(!findChild(page, "emptyPanel").visible)
        verify(!findChild(page, "patientList").visible)
        verify(!findChild(page, "countLine").visible)
        // The panel outlives the red bar.
        MessageBars.dismiss()
        verify(panel.visible)

        // The next read, started by typing, succeeds once the lock is gone.
        TestSupport.unlockClinicDatabase()
        type(findChild(page, "searchField"), "Mona")
        const list = listOf(page)
        tryCompare(list, "count", 1)
        verify(!panel.visible)
        compare(page.loadError, "")
        compare(findChild(page, "countLine").text, "1 " + (data.locale === "ar" ? "نتيجة" : "found"))
    }

    function test_the_error_panel_leads_to_the_backup_page() {
        const page = openLockedPage()
        const shell = findChild(root.contentItem, "mainShell")
        const button = findChild(page, "openBackupPage")
        tryVerify(() => button.visible)
        mouseClick(button)
        tryVerify(() => shell.selectedIndex === 6 && !shell.switching)
        verify(findChild(shell.currentPage, "backupTitle") !== null)
    }

    function test_typing_narrows_the_list_and_clearing_brings_everyone_back() {
        addThreePatients()
        const page = openPage()
        const list = listOf(page)
        compare(list.count, 3)
        compare(findChild(page, "countLine").text, "3 registered patients")

        const search = findChild(page, "searchField")
        type(search, "Mo")
        tryVerify(() => !page.controller.isLoading && list.count === 1)
        compare(rowNames(list), ["Mona Khalid"])
        compare(findChild(page, "countLine").text, "1 found")

        keyClick(Qt.Key_X)
        tryVerify(() => !page.controller.isLoading && list.count === 0)
        compare(findChild(page, "countLine").text, "0 found")

        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        tryVerify(() => !page.controller.isLoading && list.count === 3)
        compare(findChild(page, "countLine").text, "3 registered patients")
    }

    // The rows already built are given the new matches rather than rebuilt, and the
    // view goes back to its top, wherever the previous list was scrolled to.
    function test_a_new_search_shows_its_matches_from_the_top() {
        for (let i = 1; i <= 30; ++i)
            TestSupport.addPatient({ "name": (i % 2 ? "Ali " : "Omar ") + i })
        const page = openPage()
        const list = listOf(page)
        compare(list.count, 30)
        list.positionViewAtEnd()
        tryVerify(() => list.atYEnd && !list.atYBeginning)

        type(findChild(page, "searchField"), "Omar")
        tryVerify(() => !page.controller.isLoading && list.count === 15)
        tryVerify(() => list.atYBeginning)
        compare(rowAt(list, 0).patient.name, "Omar 30")
        compare(rowAt(list, 1).patient.name, "Omar 28")
        verify(list.contentHeight > list.height)
    }

    function test_a_blank_name_is_refused_and_the_form_stays_then_a_name_adds_the_patient() {
        const page = openPage()
        mouseClick(findChild(page, "addPatient"))
        const form = openDialog(page, "patientForm")
        const nameField = findChild(form.contentItem, "nameField")
        const error = findChild(nameField, "fieldError")
        verify(!error.visible)

        type(findChild(nameField, "fieldInput"), "   ")
        mouseClick(findChild(form.footer, "formSave"))
        tryVerify(() => error.visible)
        compare(error.text, "Name is required")
        verify(form.opened)
        compare(TestSupport.recordCounts().patients, 0)

        type(findChild(nameField, "fieldInput"), "Huda Omar ")
        mouseClick(findChild(form.footer, "formSave"))
        // Once compared with the registered patients.
        tryVerify(() => !form.opened)
        tryCompare(MessageBars, "text", "Patient added successfully")
        const list = listOf(page)
        tryCompare(list, "count", 1)
        compare(rowNames(list), ["Huda Omar"])
    }

    function test_a_click_outside_the_form_does_not_close_it() {
        const page = openPage()
        mouseClick(findChild(page, "addPatient"))
        const form = openDialog(page, "patientForm")
        mouseClick(root.contentItem, 5, 5)
        wait(300)
        verify(form.opened)
        mouseClick(findChild(form.footer, "formCancel"))
        tryVerify(() => !form.visible)
        compare(TestSupport.recordCounts().patients, 0)
    }

    function test_confirmed_delete_closes_at_once_then_the_bar_and_the_list_follow() {
        addThreePatients()
        const page = openPage()
        const list = listOf(page)
        const mona = rowNames(list).indexOf("Mona Khalid")
        mouseClick(findChild(rowAt(list, mona), "deletePatient"))
        const confirm = openDialog(page, "deleteDialog")
        compare(confirm.contentItem.text,
                "هل أنت متأكد من حذف المريض \"Mona Khalid\" (\u20660122 333\u2069)؟ سيتم حذف جميع وصفاته ومواعيده أيضاً.")
        mouseClick(findChild(confirm.footer, "confirmAccept"))
        verify(!confirm.opened)
        tryCompare(MessageBars, "text", "Patient deleted")
        tryVerify(() => !page.controller.isLoading && list.count === 2)
        verify(rowNames(list).indexOf("Mona Khalid") < 0)
        compare(TestSupport.recordCounts().patients, 2)
    }

    function test_a_row_tap_opens_the_details_and_its_edit_button_the_form_only() {
        TestSupport.addPatient({ "name": "Sara Williams", "phone": "", "date_of_birth": "1990-03-05",
                                 "medical_history": "Asthma" })
        const page = openPage()
        const list = listOf(page)
        const row = rowAt(list, 0)

        mouseClick(findChild(row, "editPatient"))
        const form = openDialog(page, "patientForm")
        compare(findChild(findChild(form.contentItem, "nameField"), "fieldInput").text, "Sara Williams")
        verify(findChild(page, "patientDetails") === null)
        mouseClick(findChild(form.header, "formClose"))
        tryVerify(() => findChild(page, "patientForm") === null)

        mouseClick(row, 200, row.height / 2)
        const details = openDialog(page, "patientDetails")
        compare(findChild(details.header, "detailsName").text, "Sara Williams")
        // An empty phone still takes its line; only none hides it.
        verify(findChild(details.header, "detailsPhone").visible)
        verify(findChild(details.contentItem, "personalSection").visible)
        verify(findChild(details.contentItem, "medicalSection").visible)
        mouseClick(root.contentItem, 5, 5)
        tryVerify(() => findChild(page, "patientDetails") === null)
    }

    // A row's buttons from the keyboard: Tab from the search box reaches them, and
    // Enter presses them as Space does.
    function test_enter_presses_the_row_button_tab_reached_data() {
        return [
            { tag: "edit", button: "editPatient", tabs: 1, dialog: "patientForm" },
            { tag: "delete", button: "deletePatient", tabs: 2, dialog: "deleteDialog" }
        ]
    }

    function test_enter_presses_the_row_button_tab_reached(data) {
        TestSupport.addPatient({ "name": "Sara Williams", "phone": "0100 111" })
        const page = openPage()
        const row = rowAt(listOf(page), 0)
        mouseClick(findChild(page, "searchField"))
        for (let i = 0; i < data.tabs; ++i)
            keyClick(Qt.Key_Tab)
        const button = findChild(row, data.button)
        tryVerify(() => button.activeFocus)
        keyClick(Qt.Key_Return)
        openDialog(page, data.dialog)
    }

    function detailOf(patient, label) {
        const row = patient.personalDetails.find(detail => detail.label === label)
        return row ? row.value : ""
    }

    // The picker of a stored birth date opens on it, so a stray OK keeps it; a typed
    // date is saved in Latin digits, an impossible one is refused like a missing name.
    function test_the_birth_date_opens_its_picker_and_a_typed_one_is_saved_or_refused() {
        TestSupport.fixClock(new Date(2025, 5, 15, 10, 0))
        TestSupport.addPatient({ "name": "Sara Williams", "date_of_birth": "1950-03-05" })
        const page = openPage()
        const list = listOf(page)
        tryCompare(list, "count", 1)

        // A new patient's picker opens 25 × 365 days before today.
        mouseClick(findChild(page, "addPatient"))
        let form = openDialog(page, "patientForm")
        mouseClick(findChild(findChild(form.contentItem, "dateOfBirthField"), "openPicker"))
        let picker = openDialog(form, "datePicker")
        compare(findChild(picker.contentItem, "monthTitle").text, "June 2000")
        mouseClick(findChild(picker.footer, "datePickerCancel"))
        tryVerify(() => !picker.visible)
        mouseClick(findChild(form.footer, "formCancel"))
        tryVerify(() => findChild(page, "patientForm") === null)

        mouseClick(findChild(rowAt(list, 0), "editPatient"))
        form = openDialog(page, "patientForm")
        const field = findChild(form.contentItem, "dateOfBirthField")
        mouseClick(findChild(field, "openPicker"))
        picker = openDialog(form, "datePicker")
        compare(findChild(picker.contentItem, "monthTitle").text, "March 1950")
        // Nothing after today.
        picker.calendar.start(new Date(2025, 5, 1))
        verify(!findChild(picker.contentItem, "nextMonth").enabled)
        mouseClick(findChild(picker.footer, "datePickerCancel"))
        tryVerify(() => !picker.visible)

        const input = findChild(field, "fieldInput")
        const hint = findChild(field, "fieldError")
        mouseClick(input)
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_Backspace)
        for (const character of "2023-02-30")
            keyClick(character)
        mouseClick(findChild(form.footer, "formSave"))
        tryVerify(() => hint.visible)
        compare(hint.text, "Invalid date: dd/mm/yyyy or yyyy-mm-dd")
        verify(form.opened)

        mouseClick(input)
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_Backspace)
        // As an Arabic keyboard types them: Qt Test's keys are Latin only.
        for (const character of "١٩٥١-٠٤-٠٦")
            input.insert(input.cursorPosition, character)
        mouseClick(findChild(form.footer, "formSave"))
        tryVerify(() => !form.visible)
        tryCompare(MessageBars, "text", "Patient updated successfully")
        tryVerify(() => !page.controller.isLoading && list.itemAtIndex(0) !== null
                  && detailOf(list.itemAtIndex(0).patient, "Date of Birth") === "1951-04-06")
    }
}
