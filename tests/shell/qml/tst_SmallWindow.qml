import QtQuick
import QtTest
import Tessaloran
import TestSupport

// A small screen (1024 x 700, or a laptop's 1366 x 768 less a taskbar): every dialog
// shows its header and its buttons inside the window, and every sidebar entry can be
// reached.
TestCase {
    id: testCase

    name: "SmallWindow"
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

    readonly property string longText: "Asthma since childhood, treated with inhalers; seasonal allergies. ".repeat(12)

    function init() {
        failOnWarning(/./)
        TestSupport.resetSettings({})
        TestSupport.clearClinicRecords()
    }

    function cleanup() {
        MessageBars.dismiss()
    }

    function openShell(height) {
        root = createTemporaryObject(rootComponent, testCase, { height: height })
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell
    }

    function showPage(shell, index) {
        shell.select(index)
        tryVerify(() => shell.selectedIndex === index && !shell.switching && shell.currentPage.ready)
        return shell.currentPage
    }

    function firstPatient(page) {
        const list = findChild(page, "patientList")
        tryVerify(() => list.count === 1 && list.itemAtIndex(0) !== null)
        return list.itemAtIndex(0).patient
    }

    // Whole inside `area`, which is the window when not given.
    function verifyInside(item, area, what) {
        const topLeft = item.mapToItem(area, 0, 0)
        verify(topLeft.x >= -0.5 && topLeft.y >= -0.5, what + " starts outside: " + topLeft)
        verify(topLeft.x + item.width <= area.width + 0.5 && topLeft.y + item.height <= area.height + 0.5,
               what + " ends outside: " + (topLeft.x + item.width) + ", " + (topLeft.y + item.height))
    }

    // Inside the window and inside every clipping item around it, so it shows whole.
    function verifyInsideWindow(item, what) {
        verify(item && item.visible, what)
        verifyInside(item, root.contentItem, what + " (window)")
        for (let outer = item.parent; outer; outer = outer.parent) {
            if (outer.clip)
                verifyInside(item, outer, what + " (" + outer + ")")
        }
    }

    // Each dialog, opened the way its page opens it, with the texts that make it tallest.
    function test_every_dialog_keeps_its_header_and_buttons_inside_the_window_data() {
        return [
            { tag: "new patient", page: 1, open: page => page.openForm({}), dialog: "patientForm",
              buttons: ["formClose", "formCancel", "formSave"], scrolls: true },
            { tag: "edit patient", page: 1, open: page => page.openForm({ patient: firstPatient(page) }),
              dialog: "patientForm", buttons: ["formClose", "formCancel", "formSave"], scrolls: true },
            { tag: "patient details", page: 1, open: page => page.openDetails(firstPatient(page)),
              dialog: "patientDetails", buttons: ["detailsClose"], scrolls: true },
            { tag: "delete patient", page: 1, open: page => page.confirmDelete(firstPatient(page)),
              dialog: "deleteDialog", buttons: ["confirmCancel", "confirmAccept"] },
            { tag: "clinic details", page: 5, open: page => findChild(page, "clinicDetailsDialog").open(),
              dialog: "clinicDetailsDialog", buttons: ["formClose", "formCancel", "formSave"] },
            { tag: "doctor details", page: 5, open: page => findChild(page, "doctorDetailsDialog").open(),
              dialog: "doctorDetailsDialog", buttons: ["formClose", "formCancel", "formSave"] },
            { tag: "delete all data", page: 5, open: page => findChild(page, "deleteDialog").open(),
              dialog: "deleteDialog", buttons: ["confirmCancel", "confirmAccept"] },
            { tag: "restore a backup", page: 6, open: page => findChild(page, "restoreDialog").open(),
              dialog: "restoreDialog", buttons: ["confirmCancel", "confirmAccept"] }
        ]
    }

    function test_every_dialog_keeps_its_header_and_buttons_inside_the_window(data) {
        TestSupport.addPatient({ "name": "Sara Williams", "phone": "0100 555 1234", "email": "sara@example.com",
                                 "date_of_birth": "1990-03-05", "gender": "أنثى", "blood_type": "O+",
                                 "address": "12 Nile St, Cairo", "medical_history": longText,
                                 "allergies": "Penicillin", "notes": longText })
        const shell = openShell(700)
        const page = data.page === 1 ? shell.currentPage : showPage(shell, data.page)
        data.open(page)
        let dialog = null
        tryVerify(() => {
            dialog = findChild(page, data.dialog)
            return dialog !== null && dialog.opened
        })
        verifyInsideWindow(dialog.background, "the dialog")
        for (const name of data.buttons)
            verifyInsideWindow(findChild(dialog.header, name) || findChild(dialog.footer, name), name)
        // What does not fit scrolls inside the body, between the header and the footer.
        if (data.scrolls)
            verify(dialog.contentItem.contentHeight > dialog.contentItem.height)
    }

    // About is the last entry: at 700 px it shows whole above the developer credit; lower
    // still, moving the keyboard to it scrolls it into view.
    function test_the_last_sidebar_entry_can_be_reached_data() {
        return [
            { tag: "700 px, Arabic", height: 700, locale: "ar", keyboard: false },
            { tag: "700 px, English", height: 700, locale: "en", keyboard: false },
            { tag: "520 px, by the keyboard", height: 520, locale: "ar", keyboard: true }
        ]
    }

    function test_the_last_sidebar_entry_can_be_reached(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        const shell = openShell(data.height)
        const about = findChild(shell, "sidebarEntry7")
        if (data.keyboard)
            about.forceActiveFocus(Qt.TabFocusReason)
        verifyInsideWindow(about, "About")
        // The click lands on the entry, not on something drawn over it.
        mouseClick(about)
        tryVerify(() => shell.selectedIndex === 7 && !shell.switching)
    }
}
