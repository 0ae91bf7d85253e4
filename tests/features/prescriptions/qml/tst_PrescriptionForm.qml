import QtQuick
import QtTest
import Tessaloran
import TestSupport

// The prescription form as a doctor writes with it: a patient found by typing,
// medicines from the catalog or typed freely, rows added and removed, and the
// checks that keep a half-written prescription from being saved or lost.
TestCase {
    id: testCase

    name: "PrescriptionForm"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 2
            width: 1024
            height: 700
        }
    }

    property var root: null
    property var dialog: null

    function init() {
        failOnWarning(/./)
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
        TestSupport.addPatient({ "name": "Ali Hassan", "phone": "0100 555 1234" })
    }

    function cleanup() {
        MessageBars.dismiss()
    }

    function openForm() {
        root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        const page = shell.currentPage
        mouseClick(findChild(page, "newPrescription"))
        let form = null
        tryVerify(() => {
            form = findChild(page, "prescriptionForm")
            return form !== null && form.opened
        })
        dialog = form
        return form
    }

    function row(form, index) {
        let editor = null
        tryVerify(() => {
            editor = findChild(form.contentItem, "medicationRow" + index)
            return editor !== null
        })
        return editor
    }

    function rowCount(form) {
        return form.form.rows.count
    }

    // The form scrolls in a window of 1024 x 700: a control taken by Tab (as the
    // keyboard reaches it) scrolls into view before the mouse goes to it.
    function click(item) {
        item.forceActiveFocus(Qt.TabFocusReason)
        const body = dialog.contentItem
        tryVerify(() => {
            const top = item.mapToItem(body, 0, 0).y
            return top >= 0 && top + item.height <= body.height
        })
        mouseClick(item)
    }

    // Reached by the keyboard, as Tab reaches it.
    function typeInto(item, text) {
        item.forceActiveFocus(Qt.TabFocusReason)
        verify(item.activeFocus)
        for (const character of text)
            keyClick(character)
    }

    // A typed name closes its suggestion list, which could cover what is clicked next.
    function typeName(editor, text) {
        typeInto(nameInput(editor), text)
        const popup = findChild(editor, "medicinePopup")
        if (popup.visible)
            keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)
    }

    function nameInput(editor) {
        return findChild(editor, "medicineNameInput")
    }

    function input(editor, field) {
        return findChild(findChild(editor, field), "fieldInput")
    }

    // A new row takes the keyboard in its name once the form has placed it.
    function addRow(form) {
        click(findChild(form.contentItem, "addMedication"))
        const added = row(form, form.form.rows.count - 1)
        tryVerify(() => nameInput(added).activeFocus)
        return added
    }

    function rowValue(form, index, role) {
        const rows = form.form.rows
        return rows.data(rows.index(index, 0), role)
    }

    function choosePatient(form) {
        const field = findChild(form.contentItem, "patientField")
        typeInto(findChild(field, "patientInput"), "Ali")
        tryVerify(() => !field.suggestions.loading && field.suggestions.count === 1)
        field.choose(0)
        compare(form.form.patientName, "Ali Hassan")
    }

    function save(form) {
        mouseClick(findChild(form.footer, "formSave"))
    }

    // Escape, Cancel and the close button, the same way each time.
    function leave(form, way) {
        if (way === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(way === "cancel" ? findChild(form.footer, "formCancel") : findChild(form.header, "formClose"))
    }

    // A form without changes closes at once; one with changes asks, and Keep Editing
    // (the button that has the keyboard) leaves it open with what was written. Escape
    // in a name whose suggestion list is open only closes the list.
    function test_leaving_asks_only_when_something_was_changed_data() {
        return [
            { tag: "unchanged, Escape", changed: false, way: "escape" },
            { tag: "unchanged, Cancel", changed: false, way: "cancel" },
            { tag: "unchanged, close button", changed: false, way: "close" },
            { tag: "changed, Escape", changed: true, way: "escape" },
            { tag: "changed, Cancel", changed: true, way: "cancel" },
            { tag: "changed, close button", changed: true, way: "close" }
        ]
    }

    function test_leaving_asks_only_when_something_was_changed(data) {
        const form = openForm()
        const page = findChild(root.contentItem, "mainShell").currentPage
        const editor = row(form, 0)
        const question = form.discardQuestion
        if (data.changed) {
            const popup = findChild(editor, "medicinePopup")
            typeInto(nameInput(editor), "a")
            tryVerify(() => popup.visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.visible)
            verify(form.opened)
            verify(!question.visible)
        }
        leave(form, data.way)
        if (!data.changed) {
            tryVerify(() => !findChild(page, "prescriptionForm"))
            return
        }
        tryVerify(() => question.opened)
        tryVerify(() => findChild(question, "confirmCancel").activeFocus)
        keyClick(Qt.Key_Return)
        tryVerify(() => !question.visible)
        verify(form.opened)
        compare(nameInput(editor).text, "a")
        compare(editor.name, "a")
        leave(form, data.way)
        tryVerify(() => question.opened)
        mouseClick(findChild(question, "confirmAccept"))
        tryVerify(() => !findChild(page, "prescriptionForm"))
        compare(TestSupport.recordCounts().prescriptions, 0)
    }

    function test_without_a_patient_saving_stops_at_the_patient_field() {
        const form = openForm()
        typeName(row(form, 0), "Panadol")
        save(form)
        const error = findChild(findChild(form.contentItem, "patientField"), "patientError")
        tryVerify(() => error.visible)
        compare(error.text, "يرجى اختيار مريض")
        verify(form.opened)
        compare(TestSupport.recordCounts().prescriptions, 0)

        choosePatient(form)
        verify(!error.visible)
        save(form)
        tryVerify(() => !form.opened)
        tryCompare(MessageBars, "text", "Prescription created successfully")
        compare(TestSupport.recordCounts().prescriptions, 1)
    }

    function test_a_lone_row_has_no_remove_button_and_two_rows_both_have_one() {
        const form = openForm()
        verify(!findChild(row(form, 0), "removeRow").visible)
        click(findChild(form.contentItem, "addMedication"))
        tryCompare(form.form.rows, "count", 2)
        verify(findChild(row(form, 0), "removeRow").visible)
        verify(findChild(row(form, 1), "removeRow").visible)
        compare(findChild(row(form, 1), "rowHeading").text, "دواء #2")
    }

    // Typing "Omnic" offers Omnic first and Omnicef after it, and nothing is taken
    // until the user moves to a row: Enter keeps the name as typed.
    function test_enter_keeps_the_typed_name_until_a_row_is_taken() {
        const form = openForm()
        const editor = row(form, 0)
        const popup = findChild(editor, "medicinePopup")
        const list = findChild(editor, "medicineList")
        typeInto(nameInput(editor), "Omnic")
        tryVerify(() => popup.visible)
        const suggestions = findChild(editor, "medicineName").suggestions
        compare(suggestions.nameAt(0), "Omnic")
        compare(suggestions.nameAt(1), "Omnicef")
        compare(list.currentIndex, -1)
        keyClick(Qt.Key_Return)
        tryVerify(() => !popup.visible)
        compare(nameInput(editor).text, "Omnic")
        compare(rowValue(form, 0, Qt.UserRole + 6).length, 0)
        verify(nameInput(editor).activeFocus)
        verify(form.opened)
    }

    // Down and Enter take the medicine: its forms are offered in the form field, which
    // takes the keyboard; a form typed before that it does not come in is cleared, and
    // one it does not list can still be written. Retyping the name drops its forms.
    function test_a_suggestion_taken_offers_its_forms_and_clears_others() {
        const form = openForm()
        const editor = row(form, 0)
        const popup = findChild(editor, "medicinePopup")
        const formInput = input(editor, "formField")
        typeInto(formInput, "Tablet 200mg")
        typeInto(nameInput(editor), "BRUF")
        tryVerify(() => popup.visible)
        compare(findChild(editor, "medicineName").suggestions.count, 1)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !popup.visible)
        compare(nameInput(editor).text, "Brufen")
        tryVerify(() => formInput.activeFocus)
        compare(formInput.text, "")
        compare(rowValue(form, 0, Qt.UserRole + 1), "")

        const formField = findChild(editor, "formField")
        keyClick(Qt.Key_Down)
        tryVerify(() => formField.popup.visible)
        compare(formField.offered, ["Tablet 400mg", "Tablet 600mg", "Syrup 100mg/5ml"])
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(formInput.text, "Tablet 600mg")
        compare(rowValue(form, 0, Qt.UserRole + 1), "Tablet 600mg")

        formInput.selectAll()
        for (const character of "Tablet 800mg")
            keyClick(character)
        tryVerify(() => !formField.popup.visible)
        compare(rowValue(form, 0, Qt.UserRole + 1), "Tablet 800mg")

        nameInput(editor).cursorPosition = nameInput(editor).length
        typeInto(nameInput(editor), "x")
        compare(nameInput(editor).text, "Brufenx")
        compare(formField.suggestions.length, 0)
    }

    function test_the_suggestion_list_is_keyboard_driven_and_at_most_200_high() {
        const form = openForm()
        const editor = row(form, 0)
        const popup = findChild(editor, "medicinePopup")
        const list = findChild(editor, "medicineList")
        typeInto(nameInput(editor), "a")
        tryVerify(() => popup.visible && list.count > 20)
        verify(popup.height <= 200, popup.height)
        compare(list.currentIndex, -1)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, 1)
        const second = findChild(editor, "medicineName").suggestions.nameAt(1)
        keyClick(Qt.Key_Return)
        tryVerify(() => !popup.visible)
        compare(nameInput(editor).text, second)
        // Escape closes the list and leaves the form open.
        nameInput(editor).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Backspace)
        tryVerify(() => popup.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)
        verify(form.opened)
    }

    // Enter in any field of a medication row (a half-written row) never saves the
    // prescription; Ctrl+Enter does.
    function test_enter_in_a_medication_row_never_saves_data() {
        return [
            { tag: "name", field: "medicineName", text: "Pana" },
            { tag: "form", field: "formField", text: "Tablet" },
            { tag: "dosage", field: "dosageField", text: "1" },
            { tag: "frequency", field: "frequencyChoice", text: "daily" },
            { tag: "duration", field: "durationChoice", text: "days" },
            { tag: "instructions", field: "instructionsField", text: "meals" }
        ]
    }

    function test_enter_in_a_medication_row_never_saves(data) {
        const form = openForm()
        choosePatient(form)
        const editor = row(form, 0)
        typeName(editor, "Panadol")
        const field = data.field === "medicineName" ? nameInput(editor) : input(editor, data.field)
        typeInto(field, data.text)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        verify(!form.form.saving)
        verify(form.opened)
        compare(TestSupport.recordCounts().prescriptions, 0)
        verify(field.activeFocus)

        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryVerify(() => !form.opened)
        tryCompare(TestSupport.recordCounts(), "prescriptions", 1)
    }

    // The new row's name takes what is typed next, and the form scrolls to it.
    function test_an_added_row_takes_the_keyboard_and_shows() {
        const form = openForm()
        let added = null
        for (let count = 2; count <= 4; ++count) {
            added = addRow(form)
            compare(form.form.rows.count, count)
        }
        const name = nameInput(added)
        const body = dialog.contentItem
        const top = name.mapToItem(body, 0, 0).y
        verify(top >= 0 && top + name.height <= body.height, top)
        for (const character of "Zyrtec")
            keyClick(character)
        compare(rowValue(form, 3, Qt.UserRole), "Zyrtec")
    }

    // Several labels of the form are in one language only; each still starts at the
    // interface's start side, as the fields under it do.
    function test_the_titles_and_labels_start_at_the_interface_start_data() {
        return [
            { tag: "English", locale: "en", start: Qt.AlignLeft },
            { tag: "Arabic", locale: "ar", start: Qt.AlignRight }
        ]
    }

    function test_the_titles_and_labels_start_at_the_interface_start(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        const form = openForm()
        const editor = row(form, 0)
        const labels = [
            findChild(form.header, "formTitle"),
            findChild(form.header, "formSubtitle"),
            findChild(findChild(form.contentItem, "patientField"), "fieldLabel"),
            findChild(findChild(form.contentItem, "diagnosisField"), "fieldLabel"),
            findChild(findChild(editor, "medicineName"), "fieldLabel"),
            findChild(findChild(editor, "formField"), "fieldLabel"),
            findChild(findChild(editor, "dosageField"), "fieldLabel"),
            findChild(findChild(editor, "frequencyChoice"), "fieldLabel"),
            findChild(findChild(editor, "durationChoice"), "fieldLabel")
        ]
        for (const label of labels)
            compare(label.effectiveHorizontalAlignment, data.start, label.text)
    }

    // In a window of 1024 x 700 the first row's name is low in it: the list gets the
    // room left below the field, never rows past the window's edge.
    function test_the_suggestion_list_stays_below_the_field_inside_the_window() {
        const form = openForm()
        const editor = row(form, 0)
        const popup = findChild(editor, "medicinePopup")
        const input = nameInput(editor)
        typeInto(input, "a")
        tryVerify(() => popup.opened)
        const list = popup.background.mapToItem(null, 0, 0)
        const field = input.mapToItem(null, 0, 0)
        verify(list.y >= field.y + input.height, list.y)
        verify(list.y + popup.height <= root.height, list.y + popup.height)
        verify(popup.height > 0 && popup.height <= 200, popup.height)
    }

    // The remove button had the keyboard: it goes on to the name of the row in its
    // place, or of the new last row, not back to the top of the form.
    function test_a_removed_row_leaves_the_keyboard_on_a_name_data() {
        return [
            { tag: "first of three", removed: 0, focused: 0, name: "Second" },
            { tag: "middle of three", removed: 1, focused: 1, name: "Third" },
            { tag: "last of three", removed: 2, focused: 1, name: "Second" }
        ]
    }

    function test_a_removed_row_leaves_the_keyboard_on_a_name(data) {
        const form = openForm()
        addRow(form)
        addRow(form)
        tryCompare(form.form.rows, "count", 3)
        const names = ["First", "Second", "Third"]
        for (let index = 0; index < names.length; ++index)
            typeName(row(form, index), names[index])

        findChild(row(form, data.removed), "removeRow").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryCompare(form.form.rows, "count", 2)
        const input = nameInput(row(form, data.focused))
        tryVerify(() => input.activeFocus)
        compare(input.text, data.name)
        verify(form.opened)
    }

    // The fields of a row line up side by side, as high as each other.
    function test_the_fields_of_a_row_line_up() {
        const form = openForm()
        const editor = row(form, 0)
        const formField = findChild(editor, "formField")
        const dosage = findChild(editor, "dosageField")
        compare(formField.height, dosage.height)
        compare(formField.y, dosage.y)
        compare(findChild(editor, "frequencyChoice").height, dosage.height)
        compare(findChild(editor, "durationChoice").height, dosage.height)
    }

    function test_removing_the_first_of_three_rows_keeps_the_others_as_they_were() {
        const form = openForm()
        typeName(row(form, 0), "First")
        const second = addRow(form)
        typeInto(nameInput(second), "Brufen")
        tryVerify(() => findChild(second, "medicinePopup").visible)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        const secondForm = findChild(second, "formField")
        tryVerify(() => secondForm.suggestions.length === 3)
        secondForm.picked(1)
        findChild(second, "durationChoice").picked(2)

        const third = addRow(form)
        typeName(third, "Third")
        typeInto(input(third, "dosageField"), "5ml")

        click(findChild(row(form, 0), "removeRow"))
        tryCompare(form.form.rows, "count", 2)

        const first = row(form, 0)
        compare(findChild(first, "rowHeading").text, "دواء #1")
        compare(nameInput(first).text, "Brufen")
        compare(findChild(first, "formField").suggestions, ["Tablet 400mg", "Tablet 600mg", "Syrup 100mg/5ml"])
        compare(input(first, "formField").text, "Tablet 600mg")
        compare(input(first, "durationChoice").text, "7 days")

        const last = row(form, 1)
        compare(findChild(last, "rowHeading").text, "دواء #2")
        compare(nameInput(last).text, "Third")
        compare(input(last, "dosageField").text, "5ml")
        compare(findChild(last, "formField").suggestions.length, 0)
        compare(input(last, "durationChoice").text, "")
    }

    function test_a_lone_row_without_anything_gives_the_amber_message() {
        const form = openForm()
        choosePatient(form)
        typeInto(nameInput(row(form, 0)), "   ")
        save(form)
        tryCompare(MessageBars, "text", "يرجى إضافة دواء واحد على الأقل")
        compare(MessageBars.kind, MessageBars.Warning)
        verify(form.opened)
        compare(TestSupport.recordCounts().prescriptions, 0)
    }

    function test_a_row_with_a_dosage_but_no_name_stops_the_save_data() {
        return [
            { tag: "English", locale: "en", message: "Enter the medicine name or remove the row" },
            { tag: "Arabic", locale: "ar", message: "أدخل اسم الدواء أو احذف الصف" }
        ]
    }

    function test_a_row_with_a_dosage_but_no_name_stops_the_save(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        const form = openForm()
        choosePatient(form)
        typeName(row(form, 0), "Panadol")
        const halfWritten = addRow(form)
        typeInto(findChild(findChild(halfWritten, "dosageField"), "fieldInput"), "1 tablet")
        save(form)
        tryCompare(MessageBars, "text", data.message)
        compare(MessageBars.kind, MessageBars.Warning)
        compare(findChild(findChild(halfWritten, "medicineName"), "fieldError").text, data.message)
        verify(!findChild(findChild(row(form, 0), "medicineName"), "fieldError").visible)
        verify(form.opened)
        compare(TestSupport.recordCounts().prescriptions, 0)

        // Removing the row (from the keyboard: the amber bar may cover it) lets the
        // rest be saved.
        findChild(halfWritten, "removeRow").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryCompare(form.form.rows, "count", 1)
        save(form)
        tryVerify(() => !form.opened)
        tryCompare(TestSupport.recordCounts(), "prescriptions", 1)
    }

    // Presets are stored in the language they were chosen in; the card shows every
    // piece, each isolated, the line running the interface's way.
    function test_presets_are_stored_in_the_language_they_were_chosen_in_data() {
        return [
            { tag: "English", locale: "en", line: "\u200E\u2068Panadol\u2069 (\u2068Twice daily\u2069) for "
                                                  + "\u20687 days\u2069 \u00B7 \u2068After meals\u2069" },
            { tag: "Arabic", locale: "ar", line: "\u200F\u2068Panadol\u2069 (\u2068مرتان يومياً\u2069) for "
                                                 + "\u20687 أيام\u2069 \u00B7 \u2068بعد الأكل\u2069" }
        ]
    }

    function test_presets_are_stored_in_the_language_they_were_chosen_in(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        const form = openForm()
        choosePatient(form)
        const editor = row(form, 0)
        typeName(editor, "Panadol")
        findChild(editor, "frequencyChoice").picked(1)
        findChild(editor, "durationChoice").picked(2)
        // The instructions from the keyboard: Down opens every preset, on the first.
        const instructions = findChild(editor, "instructionsField")
        instructions.focusInput()
        keyClick(Qt.Key_Down)
        tryVerify(() => instructions.popup.visible)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !instructions.popup.visible)
        save(form)
        tryVerify(() => !form.opened)

        const page = findChild(root.contentItem, "mainShell").currentPage
        const list = findChild(page, "prescriptionList")
        tryVerify(() => list.visible && list.count === 1 && list.itemAtIndex(0) !== null)
        const card = list.itemAtIndex(0)
        compare(findChild(card, "summaryLine").text, data.line)
        compare(findChild(card, "patientName").text, "Ali Hassan")
    }
}
