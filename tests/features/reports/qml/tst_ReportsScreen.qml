import QtQuick
import QtQuick.Controls
import QtTest
import Tessaloran
import TestSupport

// The reports page in the whole window: the selectors and what they show.
TestCase {
    id: testCase

    name: "ReportsScreen"
    when: windowShown

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 4
        }
    }

    property var root: null

    function init() {
        failOnWarning(/./)
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
        TestSupport.fixClock(new Date(2025, 5, 15, 10, 0))
    }

    function cleanup() {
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

    // The values of the tiles, in the order they stand.
    function tileValues(page) {
        const first = findChild(page, "reportTile")
        if (first === null)
            return []
        const values = []
        const row = first.parent.children
        for (let i = 0; i < row.length; ++i) {
            if (row[i].objectName === "reportTile")
                values.push(findChild(row[i], "tileValue").text)
        }
        return values
    }

    function test_the_selectors_in_the_english_interface() {
        const page = openPage()
        const months = findChild(page, "monthSelector")
        compare(months.count, 12)
        compare(months.displayText, "يونيو")
        compare(months.textAt(2), "مارس")
        const years = findChild(page, "yearSelector")
        compare(years.count, 5)
        compare(years.displayText, "2025")
        compare(years.textAt(4), "2021")
    }

    function test_an_empty_month_is_a_report_of_zeros() {
        const page = openPage()
        tryCompare(findChild(page, "reportView"), "visible", true)
        verify(!findChild(page, "emptyPanel").visible)
        tryVerify(() => tileValues(page).length === 5)
        compare(tileValues(page), ["0", "0", "0", "0", "0"])
        compare(findChild(page, "completionRate").text, "0.0%")
        compare(findChild(page, "completionFill").width, 0)
    }

    function test_choosing_a_month_shows_its_report() {
        TestSupport.addAppointment({ "date": "2025-03-02", "time": "09:00", "status": "completed" })
        TestSupport.addAppointment({ "date": "2025-03-09", "time": "09:00", "status": "completed" })
        TestSupport.addAppointment({ "date": "2025-03-10", "time": "09:00", "status": "scheduled" })
        const page = openPage()
        const months = findChild(page, "monthSelector")
        months.activated(2)
        tryCompare(page.controller, "selectedMonth", 3)
        tryVerify(() => page.ready && tileValues(page).length === 5)
        compare(tileValues(page), ["0", "0", "3", "2", "0"])
        compare(findChild(page, "completionRate").text, "66.7%")
        const bar = findChild(page, "completionBar")
        tryVerify(() => Math.abs(findChild(page, "completionFill").width - bar.width * 2 / 3) < 1)

        findChild(page, "yearSelector").activated(1)
        tryCompare(page.controller, "selectedYear", 2024)
        tryVerify(() => page.ready)
        compare(findChild(page, "completionRate").text, "0.0%")
    }
}
