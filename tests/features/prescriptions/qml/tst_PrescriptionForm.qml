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

    function test_a_suggestion_chosen_offers_exactly_its_forms() {
        const form = openForm()
        const editor = row(form, 0)
        const popup = findChild(editor, "medicinePopup")
        const formField = findChild(editor, "formField")
        typeInto(findChild(formField, "fieldInput"), "Tablet 200mg")
        typeInto(nameInput(editor), "BRUF")
        tryVerify(() => popup.visible)
        compare(findChild(editor, "medicineName").suggestions.count, 1)
        keyClick(Qt.Key_Return)
        tryVerify(() => !popup.visible)
        compare(nameInput(editor).text, "Brufen")
        const choice = findChild(editor, "formChoice")
        tryVerify(() => choice.visible && !formField.visible)
        compare(choice.options, ["Tablet 400mg", "Tablet 600mg", "Syrup 100mg/5ml"])
        compare(choice.currentIndex, -1)
        // The text typed before the choice stays in the row until a form is picked.
        compare(form.form.rows.data(form.form.rows.index(0, 0), Qt.UserRole + 1), "Tablet 200mg")
        // Typing after the choice changes the name only.
        keyClick(Qt.Key_Backspace)
        compare(nameInput(editor).text, "Brufe")
        verify(choice.visible)
    }

    function test_the_suggestion_list_is_keyboard_driven_and_at_most_200_high() {
        const form = openForm()
        const editor = row(form, 0)
        const popup = findChild(editor, "medicinePopup")
        const list = findChild(editor, "medicineList")
        typeInto(nameInput(editor), "a")
        tryVerify(() => popup.visible && list.count > 20)
        verify(popup.height <= 200, popup.height)
        compare(list.currentIndex, 0)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, 1)
        const second = findChild(editor, "medicineName").suggestions.brandNameAt(1)
        keyClick(Qt.Key_Return)
        tryVerify(() => !popup.visible)
        compare(nameInput(editor).text, second)
        // Escape closes the list and leaves the form open.
        keyClick(Qt.Key_Backspace)
        tryVerify(() => popup.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)
        verify(form.opened)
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
        click(findChild(form.contentItem, "addMedication"))
        click(findChild(form.contentItem, "addMedication"))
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

    // A catalog medicine's forms come as a drop-down beside the dosage field, and
    // the two boxes line up.
    function test_the_form_choice_is_as_high_as_the_dosage_field_beside_it() {
        const form = openForm()
        const editor = row(form, 0)
        typeInto(nameInput(editor), "Brufen")
        tryVerify(() => findChild(editor, "medicinePopup").visible)
        keyClick(Qt.Key_Return)
        const choice = findChild(editor, "formChoice")
        tryVerify(() => choice.visible)
        const dosage = findChild(editor, "dosageField")
        compare(choice.height, dosage.height)
        compare(choice.y, dosage.y)
        compare(findChild(editor, "frequencyChoice").height, dosage.height)
    }

    function test_removing_the_first_of_three_rows_keeps_the_others_as_they_were() {
        const form = openForm()
        typeName(row(form, 0), "First")
        click(findChild(form.contentItem, "addMedication"))
        click(findChild(form.contentItem, "addMedication"))
        tryCompare(form.form.rows, "count", 3)

        const second = row(form, 1)
        typeInto(nameInput(second), "Brufen")
        tryVerify(() => findChild(second, "medicinePopup").visible)
        keyClick(Qt.Key_Return)
        const secondChoice = findChild(second, "formChoice")
        tryVerify(() => secondChoice.visible)
        secondChoice.picked(1)
        findChild(second, "durationChoice").picked(2)

        const third = row(form, 2)
        typeName(third, "Third")
        typeInto(findChild(findChild(third, "dosageField"), "fieldInput"), "5ml")

        click(findChild(row(form, 0), "removeRow"))
        tryCompare(form.form.rows, "count", 2)

        const first = row(form, 0)
        compare(findChild(first, "rowHeading").text, "دواء #1")
        compare(nameInput(first).text, "Brufen")
        const choice = findChild(first, "formChoice")
        verify(choice.visible)
        compare(choice.options, ["Tablet 400mg", "Tablet 600mg", "Syrup 100mg/5ml"])
        compare(choice.currentIndex, 1)
        compare(findChild(first, "durationChoice").currentIndex, 2)

        const last = row(form, 1)
        compare(findChild(last, "rowHeading").text, "دواء #2")
        compare(nameInput(last).text, "Third")
        compare(findChild(findChild(last, "dosageField"), "fieldInput").text, "5ml")
        verify(findChild(last, "formField").visible)
        compare(findChild(last, "durationChoice").currentIndex, -1)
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
        click(findChild(form.contentItem, "addMedication"))
        const halfWritten = row(form, 1)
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

    function test_a_frequency_is_stored_in_the_language_it_was_chosen_in_data() {
        return [
            { tag: "English", locale: "en", line: "Panadol (Twice daily) for 7 days" },
            { tag: "Arabic", locale: "ar", line: "Panadol (مرتان يومياً) for 7 أيام" }
        ]
    }

    function test_a_frequency_is_stored_in_the_language_it_was_chosen_in(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        const form = openForm()
        choosePatient(form)
        const editor = row(form, 0)
        typeName(editor, "Panadol")
        findChild(editor, "frequencyChoice").picked(1)
        findChild(editor, "durationChoice").picked(2)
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
