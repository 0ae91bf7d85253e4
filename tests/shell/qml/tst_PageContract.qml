import QtQuick
import QtTest
import Tessaloran
import TestSupport

// What every list page promises, whatever it lists: a clinic file it cannot read shows
// the error panel (never an empty panel or a count of nothing), and a record saved
// anywhere else (a form of another page, another program) shows without a reload.
// The dashboard and the reports show the error panel in place of their figures too.
TestCase {
    id: testCase

    name: "PageContract"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 0
        }
    }

    property string patientId

    function init() {
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
        TestSupport.fixClock(new Date(2025, 2, 7, 10, 0))
        patientId = TestSupport.addPatient({ "name": "Ali Hassan" })
    }

    function cleanup() {
        TestSupport.unlockClinicDatabase()
        TestSupport.useSystemClock()
        MessageBars.dismiss()
    }

    function test_every_list_page_data() {
        return [
            { tag: "patients", page: 1, list: "patientList", count: "countLine",
              add: () => TestSupport.addPatient({ "name": "Mona Khalid" }) },
            { tag: "prescriptions", page: 2, list: "prescriptionList", count: "countLine",
              add: () => TestSupport.addPrescription({ "patient_id": patientId, "patient_name": "Ali Hassan",
                                                       "medications": "[]" }) },
            { tag: "appointments", page: 3, list: "appointmentList", count: "countLine",
              add: () => TestSupport.addAppointment({ "patient_id": patientId, "date": "2025-03-07",
                                                      "time": "09:00" }) },
        ]
    }

    function test_every_list_page(data) {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)

        // Opened while another program holds the file: the error panel, nothing empty.
        TestSupport.lockClinicDatabase()
        mouseClick(findChild(shell, "sidebarEntry" + data.page))
        tryVerify(() => shell.selectedIndex === data.page && !shell.switching && shell.currentPage.ready, 20000)
        const page = shell.currentPage
        verify(page.loadError.indexOf("locked") >= 0, page.loadError)
        verify(findChild(page, "loadErrorPanel").visible)
        verify(!findChild(page, "emptyPanel").visible)
        verify(!findChild(page, data.list).visible)
        verify(!findChild(page, data.count).visible)

        // Released, and a record saved elsewhere: the page reads again by itself.
        TestSupport.unlockClinicDatabase()
        data.add()
        const list = findChild(page, data.list)
        tryVerify(() => list.visible && list.count >= 1, 10000)
        compare(page.loadError, "")
        verify(!findChild(page, "loadErrorPanel").visible)
    }

    function test_every_page_of_figures_data() {
        return [
            { tag: "dashboard", page: 0, figures: "totalPatientsCard", reload: page => page.reload() },
            { tag: "reports", page: 4, figures: "reportView",
              reload: page => page.controller.reload() },
        ]
    }

    function test_every_page_of_figures(data) {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        if (data.page !== 0) {
            mouseClick(findChild(shell, "sidebarEntry" + data.page))
            tryVerify(() => shell.selectedIndex === data.page && !shell.switching && shell.currentPage.ready)
        }
        const page = shell.currentPage

        // Read again while another program holds the file: why, and no figures at all.
        TestSupport.lockClinicDatabase()
        data.reload(page)
        tryVerify(() => page.ready && page.loadError !== "", 20000)
        verify(page.loadError.indexOf("locked") >= 0, page.loadError)
        tryVerify(() => findChild(page, "loadErrorPanel") !== null && findChild(page, "loadErrorPanel").visible)
        const hidden = findChild(page, data.figures)
        verify(hidden === null || !hidden.visible)
        verify(findChild(page, "emptyPanel") === null || !findChild(page, "emptyPanel").visible)

        // Released: read again, the figures come back.
        TestSupport.unlockClinicDatabase()
        data.reload(page)
        tryVerify(() => page.ready && page.loadError === "", 10000)
        tryVerify(() => findChild(page, data.figures) !== null && findChild(page, data.figures).visible)
        const panel = findChild(page, "loadErrorPanel")
        verify(panel === null || !panel.visible)
    }
}
