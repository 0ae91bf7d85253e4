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

    function rateOf(page, card) {
        return findChild(findChild(page, card), "rateValue").text
    }

    function test_the_selectors_in_the_english_interface() {
        const page = openPage()
        const months = findChild(page, "monthSelector")
        compare(months.count, 12)
        compare(months.displayText, "يونيو")
        compare(months.textAt(2), "مارس")
        // An empty clinic: this year and the next.
        const years = findChild(page, "yearSelector")
        tryCompare(years, "count", 2)
        compare(years.displayText, "2025")
        compare(years.textAt(0), "2026")
    }

    function test_an_empty_month_is_a_report_of_zeros() {
        const page = openPage()
        tryCompare(findChild(page, "reportView"), "visible", true)
        verify(!findChild(page, "emptyPanel").visible)
        tryVerify(() => tileValues(page).length === 6)
        compare(tileValues(page), ["0", "0", "0", "0", "0", "0"])
        compare(rateOf(page, "completionCard"), "0.0%")
        compare(findChild(findChild(page, "completionCard"), "rateFill").width, 0)
    }

    function test_choosing_a_month_shows_its_report() {
        TestSupport.addAppointment({ "date": "2025-03-02", "time": "09:00", "status": "completed" })
        TestSupport.addAppointment({ "date": "2025-03-09", "time": "09:00", "status": "completed" })
        TestSupport.addAppointment({ "date": "2025-03-10", "time": "09:00", "status": "scheduled" })
        TestSupport.addAppointment({ "date": "2025-03-11", "time": "09:00", "status": "no_show" })
        TestSupport.addAppointment({ "date": "2024-01-05", "time": "09:00", "status": "completed" })
        const page = openPage()
        const months = findChild(page, "monthSelector")
        months.activated(2)
        tryCompare(page.controller, "selectedMonth", 3)
        tryVerify(() => page.ready && tileValues(page).length === 6)
        compare(tileValues(page), ["0", "0", "4", "2", "0", "1"])
        compare(findChild(page, "reportPeriod").text, "March 2025")
        compare(rateOf(page, "completionCard"), "50.0%")
        compare(rateOf(page, "noShowCard"), "25.0%")
        const card = findChild(page, "completionCard")
        const bar = findChild(card, "rateBar")
        tryVerify(() => Math.abs(findChild(card, "rateFill").width - bar.width / 2) < 1)

        // From the first year with records to next year.
        const years = findChild(page, "yearSelector")
        tryCompare(years, "count", 3)
        years.activated(2)
        tryCompare(page.controller, "selectedYear", 2024)
        tryVerify(() => page.ready && findChild(page, "reportView").visible)
        compare(rateOf(page, "completionCard"), "0.0%")
        compare(findChild(page, "reportPeriod").text, "March 2024")
    }
}
