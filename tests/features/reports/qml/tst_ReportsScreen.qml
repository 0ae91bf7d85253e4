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

    // The year's chart: a month's bars from its figures, its numbers on focus, and a
    // click that chooses it; January at the start side, so at the right in Arabic.
    function test_the_year_chart_data() {
        return [{ tag: "English", locale: "en" }, { tag: "Arabic", locale: "ar" }]
    }
    function test_the_year_chart(data) {
        TestSupport.resetSettings({ "locale": data.locale })
        TestSupport.addAppointment({ "date": "2025-03-02", "time": "09:00", "status": "completed" })
        TestSupport.addAppointment({ "date": "2025-03-09", "time": "09:00", "status": "cancelled" })
        TestSupport.addAppointment({ "date": "2025-04-10", "time": "09:00", "status": "no_show" })
        const page = openPage()
        tryVerify(() => page.ready && findChild(page, "reportView").visible)
        const chart = findChild(page, "yearChart")
        tryVerify(() => chart.width > 0 && chart.months.length === 12)
        const months = []
        for (let i = 0; i < chart.children.length; ++i) {
            if (chart.children[i].objectName === "chartMonth")
                months.push(chart.children[i])
        }
        compare(months.length, 12)
        const january = months.find(m => m.modelData.month === 1)
        const march = months.find(m => m.modelData.month === 3)
        verify(data.locale === "ar" ? january.x > march.x : january.x < march.x)
        compare(march.modelData.total, 2)
        const bar = findChild(march, "appointmentsBar")
        tryVerify(() => Math.abs(bar.height - chart.plotHeight * 2 / chart.ceiling) < 1)
        compare(findChild(january, "appointmentsBar").height, 0)

        march.forceActiveFocus()
        const details = findChild(march, "monthDetails")
        tryCompare(details, "visible", true)
        verify(details.text.indexOf(data.locale === "ar" ? "مكتملة: 1" : "Completed: 1") >= 0)
        verify(details.text.indexOf(data.locale === "ar" ? "نسبة الاكتمال: 50.0%" : "Completion rate: 50.0%") >= 0)

        // The chart in sight, as the user scrolls to it.
        const view = findChild(page, "reportView")
        view.contentY = Math.max(0, view.contentHeight - view.height)
        const april = months.find(m => m.modelData.month === 4)
        tryVerify(() => april.mapToItem(root.contentItem, 0, april.height).y <= root.contentItem.height)
        mouseClick(april, april.width / 2, chart.plotTop + chart.plotHeight / 2)
        tryCompare(page.controller, "selectedMonth", 4)
        compare(rateOf(page, "noShowCard"), "100.0%")
        compare(findChild(page, "monthSelector").currentIndex, 3)
    }
}
