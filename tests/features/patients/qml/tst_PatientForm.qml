import QtQuick
import QtTest
import Tessaloran
import TestSupport

// The patient form as a receptionist uses it all day: from the keyboard, in Arabic
// and English, in a small window, with namesakes in the register.
TestCase {
    id: testCase

    name: "PatientForm"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 1
            width: 1024
            height: 700
        }
    }

    property var root: null

    function init() {
        failOnWarning(/./)
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
    }

    function cleanup() {
        MessageBars.dismiss()
    }

    function openPage() {
        root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell.currentPage
    }

    function listOf(page) {
        const list = findChild(page, "patientList")
        tryVerify(() => !page.controller.isLoading && list.visible)
        return list
    }

    function rowAt(list, index) {
        tryVerify(() => list.itemAtIndex(index) !== null)
        return list.itemAtIndex(index)
    }

    function openNewForm(page) {
        mouseClick(findChild(page, "addPatient"))
        let form = null
        tryVerify(() => {
            form = findChild(page, "patientForm")
            return form !== null && form.opened
        })
        return form
    }

    function openEditForm(page) {
        mouseClick(findChild(rowAt(listOf(page), 0), "editPatient"))
        let form = null
        tryVerify(() => {
            form = findChild(page, "patientForm")
            return form !== null && form.opened
        })
        return form
    }

    function input(form, field) {
        return findChild(findChild(form.contentItem, field), "fieldInput")
    }

    function typeText(text) {
        for (const character of text)
            keyClick(character)
    }

    // The named control of the form that holds the keyboard now.
    readonly property var controlNames: ["nameField", "phoneField", "emailField", "dateOfBirthField", "genderChoice",
        "bloodTypeChoice", "addressField", "medicalHistoryField", "allergiesField", "notesField", "formCancel",
        "formSave", "formClose"]

    function focusedControl() {
        for (let item = root.activeFocusItem; item; item = item.parent) {
            if (controlNames.indexOf(item.objectName) >= 0)
                return item
        }
        return null
    }

    function isInside(item, ancestor) {
        for (let outer = item.parent; outer; outer = outer.parent) {
            if (outer === ancestor)
                return true
        }
        return false
    }

    function focusedName() {
        const control = focusedControl()
        return control ? control.objectName : String(root.activeFocusItem)
    }

    // Escape, Cancel and the close button, the same way each time.
    function leave(form, way) {
        if (way === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(way === "cancel" ? findChild(form.footer, "formCancel") : findChild(form.header, "formClose"))
    }

    // A form without changes closes at once; one with changes asks, and Keep Editing
    // (the button that has the keyboard) leaves it open with what was typed.
    function test_leaving_asks_only_when_something_was_changed_data() {
        return [
            { tag: "new, unchanged, Escape", editing: false, changed: false, way: "escape" },
            { tag: "new, unchanged, Cancel", editing: false, changed: false, way: "cancel" },
            { tag: "new, unchanged, close button", editing: false, changed: false, way: "close" },
            { tag: "new, changed, Escape", editing: false, changed: true, way: "escape" },
            { tag: "new, changed, Cancel", editing: false, changed: true, way: "cancel" },
            { tag: "new, changed, close button", editing: false, changed: true, way: "close" },
            { tag: "edit, unchanged, Escape", editing: true, changed: false, way: "escape" },
            { tag: "edit, changed, Escape", editing: true, changed: true, way: "escape" }
        ]
    }

    function test_leaving_asks_only_when_something_was_changed(data) {
        TestSupport.addPatient({ "name": "Ali Hassan", "phone": "0100 555 1234" })
        const page = openPage()
        const form = data.editing ? openEditForm(page) : openNewForm(page)
        const name = input(form, "nameField")
        const opened = name.text
        if (data.changed)
            typeText("Huda")
        const typed = name.text
        leave(form, data.way)
        if (!data.changed) {
            tryVerify(() => !findChild(page, "patientForm"))
            return
        }
        const question = form.discardQuestion
        tryVerify(() => question.opened)
        compare(question.title, "Discard changes?")
        tryVerify(() => findChild(question, "confirmCancel").activeFocus)
        keyClick(Qt.Key_Return)
        tryVerify(() => !question.visible)
        verify(form.opened)
        compare(name.text, typed)
        verify(typed !== opened)
        leave(form, data.way)
        tryVerify(() => question.opened)
        mouseClick(findChild(question, "confirmAccept"))
        tryVerify(() => !findChild(page, "patientForm"))
        compare(TestSupport.recordCounts().patients, 1)
        compare(listOf(page).count, 1)
        compare(findChild(rowAt(listOf(page), 0), "patientName").text, "Ali Hassan")
    }

    // Enter saves from a one-line field and from a drop-down whose list is closed.
    function test_typing_right_after_opening_fills_the_name_and_enter_saves_data() {
        return [
            { tag: "English, in the name", locale: "en", from: "nameField" },
            { tag: "Arabic, in the name", locale: "ar", from: "nameField" },
            { tag: "in a closed drop-down", locale: "ar", from: "bloodTypeChoice" }
        ]
    }

    function test_typing_right_after_opening_fills_the_name_and_enter_saves(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        const page = openPage()
        const form = openNewForm(page)
        typeText("Huda Omar")
        compare(input(form, "nameField").text, "Huda Omar")
        tabTo(data.from)
        keyClick(Qt.Key_Return)
        tryVerify(() => !form.visible)
        tryCompare(MessageBars, "text", "Patient added successfully")
        const list = listOf(page)
        tryCompare(list, "count", 1)
        compare(rowAt(list, 0).patient.name, "Huda Omar")
    }

    // Every field and button in reading order, through the multi-line fields too, each
    // scrolled into view as it is reached; Shift+Tab goes back.
    function test_tab_visits_every_control_in_reading_order_data() {
        return [{ tag: "English", locale: "en" }, { tag: "Arabic", locale: "ar" }]
    }

    function test_tab_visits_every_control_in_reading_order(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        const page = openPage()
        const form = openNewForm(page)
        const body = form.contentItem
        const visited = [focusedName()]
        for (let step = 0; step < 30 && visited.length < controlNames.length + 1; ++step) {
            keyClick(Qt.Key_Tab)
            const control = focusedControl()
            verify(control, "Tab left the form's controls: " + root.activeFocusItem)
            if (control.objectName !== visited[visited.length - 1])
                visited.push(control.objectName)
            if (isInside(control, body)) {
                const top = control.mapToItem(body, 0, 0).y
                verify(top >= 0 && top + control.height <= body.height, control.objectName + " is out of view")
            }
        }
        compare(visited, controlNames.concat(["nameField"]))
        keyClick(Qt.Key_Backtab)
        compare(focusedName(), "formClose")

        // Right to left in Arabic: the first of a pair is on the right.
        const phone = findChild(body, "phoneField").mapToItem(null, 0, 0).x
        const email = findChild(body, "emailField").mapToItem(null, 0, 0).x
        verify(data.locale === "ar" ? phone > email : phone < email)
    }

    function tabTo(name) {
        for (let step = 0; focusedName() !== name && step < 30; ++step)
            keyClick(Qt.Key_Tab)
        compare(focusedName(), name)
    }

    function test_a_multi_line_field_breaks_lines_with_shift_or_ctrl_and_enter_saves() {
        const page = openPage()
        const form = openNewForm(page)
        typeText("Sara")
        tabTo("medicalHistoryField")
        typeText("Asthma")
        keyClick(Qt.Key_Return, Qt.ShiftModifier)
        typeText("Diabetes")
        keyClick(Qt.Key_Enter, Qt.ControlModifier)
        typeText("Gout")
        compare(input(form, "medicalHistoryField").text, "Asthma\nDiabetes\nGout")
        keyClick(Qt.Key_Return)
        tryVerify(() => !form.visible)
        const list = listOf(page)
        tryCompare(list, "count", 1)
        compare(rowAt(list, 0).patient.medicalDetails[0].value, "Asthma\nDiabetes\nGout")
    }

    // Escape, Enter on a focused Cancel, Space on the close button: each asks first,
    // and once the changes are discarded nothing is saved.
    function test_every_way_out_saves_nothing_data() {
        return [
            { tag: "Escape", control: "", key: Qt.Key_Escape },
            { tag: "Enter on Cancel", control: "formCancel", key: Qt.Key_Return },
            { tag: "Space on the close button", control: "formClose", key: Qt.Key_Space }
        ]
    }

    function test_every_way_out_saves_nothing(data) {
        const page = openPage()
        const form = openNewForm(page)
        typeText("Huda")
        if (data.control !== "")
            tabTo(data.control)
        keyClick(data.key)
        tryVerify(() => form.discardQuestion.opened)
        mouseClick(findChild(form.discardQuestion, "confirmAccept"))
        tryVerify(() => findChild(page, "patientForm") === null)
        wait(100)
        compare(TestSupport.recordCounts().patients, 0)
        verify(!MessageBars.showing)
    }

    // Escape closes an open drop-down first, and only then the form.
    function test_escape_in_an_open_drop_down_closes_the_drop_down_only() {
        const page = openPage()
        const form = openNewForm(page)
        const box = findChild(findChild(form.contentItem, "genderChoice"), "choiceBox")
        box.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryCompare(box.popup, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(box.popup, "visible", false)
        wait(100)
        verify(form.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(page, "patientForm") === null)
    }

    // A stored value sits at the start side next to its icon as soon as the form
    // shows, whatever its script, and stays there when it is edited.
    function test_a_given_value_sits_at_the_start_side_data() {
        return [
            { tag: "Arabic name, Arabic interface", locale: "ar", field: "nameField" },
            { tag: "Latin address, Arabic interface", locale: "ar", field: "addressField" },
            { tag: "phone, Arabic interface", locale: "ar", field: "phoneField" },
            { tag: "Arabic name, English interface", locale: "en", field: "nameField" },
            { tag: "Latin address, English interface", locale: "en", field: "addressField" }
        ]
    }

    function test_a_given_value_sits_at_the_start_side(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        TestSupport.addPatient({ "name": "سارة علي", "phone": "0100 555", "address": "12 Nile St" })
        const page = openPage()
        const form = openEditForm(page)
        const field = input(form, data.field)
        // The text is contentWidth wide and holds its cursor places, which count from
        // the inner edge of the left padding. A digit at a change of direction has no
        // place at its outer side, so an edge is the outermost place, or the other
        // edge's place and the width.
        const atStart = () => {
            const places = []
            for (let i = 0; i <= field.length; ++i)
                places.push(field.positionToRectangle(i).x)
            const near = (x, edge) => Math.abs(x - edge) < 2
            const first = Math.min(...places)
            const last = Math.max(...places)
            const end = field.width - field.leftPadding - field.rightPadding
            return data.locale === "ar" ? near(last, end) || near(first + field.contentWidth, end)
                                        : near(first, 0) || near(last - field.contentWidth, 0)
        }
        verify(field.length > 0)
        verify(atStart(), field.text + " is not at the start side")
        mouseClick(field)
        keyClick(Qt.Key_End)
        keyClick("7")
        verify(atStart(), field.text + " moved when edited")
    }

    function test_a_chosen_gender_can_be_cleared_again() {
        TestSupport.addPatient({ "name": "Mona Khalid", "gender": "أنثى" })
        const page = openPage()
        verify(rowAt(listOf(page), 0).patient.hasGender)
        const form = openEditForm(page)
        const box = findChild(findChild(form.contentItem, "genderChoice"), "choiceBox")
        compare(box.displayText, "أنثى")
        mouseClick(box)
        tryCompare(box.popup, "opened", true)
        let none = null
        tryVerify(() => {
            none = box.popup.contentItem.itemAtIndex(0)
            return none !== null
        })
        compare(none.text, "None")
        mouseClick(none)
        tryCompare(box.popup, "visible", false)
        compare(box.displayText, "")
        mouseClick(findChild(form.footer, "formSave"))
        tryCompare(MessageBars, "text", "Patient updated successfully")
        const list = listOf(page)
        tryVerify(() => !rowAt(list, 0).patient.hasGender)
    }

    // A new patient whose name and phone read like a registered one's: the form names
    // that one and stays open; the second Save adds the patient all the same.
    function test_a_possible_duplicate_is_named_and_the_second_save_adds() {
        TestSupport.fixClock(new Date(2025, 0, 3, 9, 0))
        TestSupport.addPatient({ "name": "Mona Khalid", "phone": "0122 333 4444" })
        TestSupport.useSystemClock()
        const page = openPage()
        const form = openNewForm(page)
        const note = findChild(form.footer, "formNote")
        verify(!note.visible)
        typeText("mona  khalid")
        keyClick(Qt.Key_Tab)
        typeText("01223334444")
        keyClick(Qt.Key_Return)
        tryVerify(() => note.visible)
        const text = findChild(note, "noticeText").text
        for (const part of ["Mona Khalid", "0122 333 4444", "2025-01-03"])
            verify(text.indexOf(part) >= 0, text)
        verify(form.opened)
        compare(findChild(form.footer, "formSave").text, "Add Anyway")
        compare(TestSupport.recordCounts().patients, 1)

        keyClick(Qt.Key_Return)
        tryVerify(() => !form.visible)
        tryCompare(MessageBars, "text", "Patient added successfully")
        tryCompare(listOf(page), "count", 2)
    }
}
