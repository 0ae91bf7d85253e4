import QtQuick
import QtTest
import Tessaloran
import TestSupport

// The prescriptions page: an empty clinic, and a prescription written and deleted.
TestCase {
    id: testCase

    name: "PrescriptionsScreen"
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

    function init() {
        failOnWarning(/./)
        TestSupport.clearClinicRecords()
    }

    function cleanup() {
        MessageBars.dismiss()
    }

    function openPage() {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell.currentPage
    }

    function openForm(page) {
        mouseClick(findChild(page, "newPrescription"))
        let form = null
        tryVerify(() => {
            form = findChild(page, "prescriptionForm")
            return form !== null && form.opened
        })
        return form
    }

    function choosePatient(form, typed) {
        const field = findChild(form.contentItem, "patientField")
        findChild(field, "patientInput").forceActiveFocus()
        for (const character of typed)
            keyClick(character)
        tryVerify(() => !field.suggestions.loading && field.suggestions.count === 1)
        field.choose(0)
    }

    function onlyCard(page) {
        const list = findChild(page, "prescriptionList")
        tryVerify(() => list.visible && list.count === 1 && list.itemAtIndex(0) !== null)
        return list.itemAtIndex(0)
    }

    function test_an_empty_clinic_shows_the_empty_panel_and_a_count_of_0_data() {
        return [
            { tag: "Arabic", locale: "ar", count: "0 وصفة طبية", button: "وصفة جديدة" },
            { tag: "English", locale: "en", count: "0 prescriptions", button: "New Prescription" }
        ]
    }

    function test_an_empty_clinic_shows_the_empty_panel_and_a_count_of_0(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        const page = openPage()
        const panel = findChild(page, "emptyPanel")
        tryVerify(() => panel.visible)
        compare(findChild(page, "countLine").text, data.count)
        const action = findChild(panel, "emptyNewPrescription")
        compare(action.text, data.button)
        mouseClick(action)
        let form = null
        tryVerify(() => {
            form = findChild(page, "prescriptionForm")
            return form !== null && form.opened
        })
    }

    function test_delete_asks_first_naming_the_patient_and_the_date() {
        TestSupport.resetSettings({ "locale": "en" })
        const patientId = TestSupport.addPatient({ "name": "Mona Khalid" })
        const page = openPage()
        const form = openForm(page)
        choosePatient(form, "Mona")
        const diagnosis = findChild(findChild(form.contentItem, "diagnosisField"), "fieldInput")
        diagnosis.forceActiveFocus()
        for (const character of "Flu")
            keyClick(character)
        const name = findChild(form.contentItem, "medicineNameInput")
        name.forceActiveFocus()
        for (const character of "Panadol")
            keyClick(character)
        // Down and Enter take the first suggestion; Ctrl+Enter saves.
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryVerify(() => !form.opened)
        compare(patientId !== "", true)
        const card = onlyCard(page)
        compare(findChild(page, "countLine").text, "1 prescriptions")
        compare(findChild(card, "diagnosisText").text, "Dx: Flu")
        compare(findChild(card, "summaryLine").text, "\u200E\u2068Panadol\u2069")
        verify(!findChild(card, "moreLine").visible)

        // Clicked once it has faded in, as it is seen.
        tryCompare(card, "opacity", 1)
        const confirm = findChild(page, "deleteDialog")
        mouseClick(findChild(card, "deleteButton"))
        tryVerify(() => confirm.opened)
        compare(confirm.contentItem.text, "Delete the prescription of \"\u2068Mona Khalid\u2069\" written "
                + card.prescription.dateLine + "?")
        mouseClick(findChild(confirm.footer, "confirmCancel"))
        tryVerify(() => !confirm.visible)
        compare(TestSupport.recordCounts().prescriptions, 1)

        mouseClick(findChild(card, "deleteButton"))
        tryVerify(() => confirm.opened)
        mouseClick(findChild(confirm.footer, "confirmAccept"))
        tryCompare(MessageBars, "text", "Prescription deleted")
        compare(MessageBars.kind, MessageBars.Success)
        tryVerify(() => findChild(page, "emptyPanel").visible)
        compare(TestSupport.recordCounts().prescriptions, 0)
    }

    // A summary too long for one line wraps, with its bullet beside the first line.
    function test_a_wrapped_summary_has_its_bullet_beside_its_first_line() {
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.addPatient({ "name": "Mona Khalid" })
        const page = openPage()
        const form = openForm(page)
        choosePatient(form, "Mona")
        form.form.rows.setName(0, "Qwertol")
        form.form.rows.setDosage(0, "one tablet dissolved in half a glass of water ".repeat(6))
        mouseClick(findChild(form.footer, "formSave"))
        tryVerify(() => !form.opened)

        const card = onlyCard(page)
        const line = findChild(card, "summaryLine")
        tryVerify(() => line.lineCount >= 3)
        const bullet = findChild(card, "summaryBullet")
        const middle = bullet.mapToItem(line, 0, bullet.height / 2).y
        verify(middle > 0 && middle < line.contentHeight / line.lineCount, middle)
    }

    // A stored list with a damaged line shows the lines that can be read and says
    // how many cannot, in the language of the interface.
    function test_a_damaged_medication_line_is_counted_on_the_card_data() {
        return [
            { tag: "English", locale: "en", note: "1 medication line could not be read" },
            { tag: "Arabic", locale: "ar", note: "تعذرت قراءة سطر دواء واحد" }
        ]
    }

    function test_a_damaged_medication_line_is_counted_on_the_card(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        const patientId = TestSupport.addPatient({ "name": "Mona Khalid" })
        TestSupport.addPrescription({ "patient_id": patientId, "patient_name": "Mona Khalid",
                                      "medications": '[{"name":"Panadol","dosage":500},{"name":"Ventolin"}]' })
        const page = openPage()
        const card = onlyCard(page)
        compare(findChild(card, "summaryLine").text.slice(1), "\u2068Ventolin\u2069")
        verify(findChild(card, "unreadableNote").visible)
        compare(findChild(card, "unreadableText").text, data.note)
    }

    function test_a_card_whose_lines_were_all_read_has_no_note() {
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.addPrescription({ "patient_name": "Mona Khalid", "medications": '[{"name":"Ventolin"}]' })
        const card = onlyCard(openPage())
        compare(findChild(card, "summaryLine").text.slice(1), "\u2068Ventolin\u2069")
        verify(!findChild(card, "unreadableNote").visible)
    }
}
