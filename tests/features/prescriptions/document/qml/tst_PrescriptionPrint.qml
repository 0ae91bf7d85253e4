import QtQuick
import QtTest
import Tessaloran
import TestSupport
import PrintDouble

// The card's Print button in the whole window, printing through the recording double.
TestCase {
    id: testCase

    name: "PrescriptionPrint"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 2
        }
    }

    function init() {
        failOnWarning(/./)
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
        PrintDouble.failWith("")
        PrintDouble.cancelEveryPrint(false)
    }

    function cleanup() {
        MessageBars.dismiss()
    }

    // The Print button of the only card, once the list shows it.
    function printButton() {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        const list = findChild(shell.currentPage, "prescriptionList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        return findChild(list.itemAtIndex(0), "printButton")
    }

    function test_printSendsTheDocumentAndShowsNothing() {
        TestSupport.addSampleClinicRecords()
        const button = printButton()
        tryVerify(() => button.enabled)
        mouseClick(button)
        tryVerify(() => PrintDouble.printedCount() === 1)
        tryVerify(() => button.enabled)
        verify(!MessageBars.showing)
    }

    function test_cancelledDialogShowsNothing() {
        TestSupport.addSampleClinicRecords()
        PrintDouble.cancelEveryPrint(true)
        const button = printButton()
        tryVerify(() => button.enabled)
        mouseClick(button)
        tryVerify(() => button.enabled)
        verify(!MessageBars.showing)
        compare(PrintDouble.printedCount(), 0)
    }

    function test_failureShowsTheRedBar_data() {
        return [
            { tag: "English", locale: "en", text: "Print failed: Printer out of paper" },
            { tag: "Arabic", locale: "ar", text: "فشل الطباعة: Printer out of paper" },
        ]
    }

    function test_failureShowsTheRedBar(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        TestSupport.addSampleClinicRecords()
        PrintDouble.failWith("Printer out of paper")
        const button = printButton()
        tryVerify(() => button.enabled)
        mouseClick(button)
        tryCompare(MessageBars, "text", data.text)
        compare(MessageBars.kind, MessageBars.Failure)
        verify(MessageBars.showing)
    }

    function test_deletedPatientDisablesPrint() {
        PrintDouble.addPrescriptionWithoutPatient()
        const button = printButton()
        tryVerify(() => !button.enabled)
        const holder = button.parent
        compare(holder.reason, "Cannot print: the patient was deleted")
        // A press on the disabled button prints nothing.
        mouseClick(button)
        compare(PrintDouble.printedCount(), 0)
        verify(!MessageBars.showing)
    }
}
