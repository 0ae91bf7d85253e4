import QtQuick
import QtTest
import Tessaloran
import TestSupport

TestCase {
    id: testCase

    name: "MainShell"

    Component {
        id: rootComponent

        Main {
            skipSplash: true
            initialPage: 0
        }
    }

    function init() {
        TestSupport.resetSettings({})
    }

    function openShell(page) {
        const root = createTemporaryObject(rootComponent, testCase, { initialPage: page })
        root.visible = true
        const shell = findChild(root.contentItem, "mainShell")
        verify(shell)
        tryVerify(() => shell.currentPage && shell.currentPage.ready && !shell.switching)
        return shell
    }

    function entry(shell, index) {
        return findChild(shell, "sidebarEntry" + index)
    }

    function waitForSwitch(shell) {
        tryVerify(() => !shell.switching && shell.currentPage.ready)
    }

    function test_starts_on_the_dashboard() {
        const shell = openShell(0)
        compare(shell.selectedIndex, 0)
        verify(entry(shell, 0).selected)
        verify(!entry(shell, 1).selected)
    }

    function test_clicking_an_entry_shows_its_page_and_clicking_it_again_changes_nothing() {
        const shell = openShell(0)
        const dashboardPage = shell.currentPage
        mouseClick(entry(shell, 5))
        compare(shell.selectedIndex, 5)
        verify(shell.switching)
        waitForSwitch(shell)
        verify(shell.currentPage !== dashboardPage)
        verify(entry(shell, 5).selected)
        verify(!entry(shell, 0).selected)

        const settingsPage = shell.currentPage
        mouseClick(entry(shell, 5))
        verify(!shell.switching)
        compare(shell.selectedIndex, 5)
        verify(shell.currentPage === settingsPage)
    }

    // Keyboard only: the entry Tab reaches wears a ring, a clicked one none; Enter
    // opens the reached entry's page.
    function test_tab_rings_the_entry_it_reaches_and_enter_opens_its_page() {
        const shell = openShell(0)
        const root = shell.Window.window
        tryVerify(() => root.active)
        const ring = index => findChild(entry(shell, index), "sidebarFocusRing")
        mouseClick(entry(shell, 0))
        tryVerify(() => entry(shell, 0).activeFocus)
        verify(ring(0), "the entries have no focus ring")
        verify(!ring(0).visible)

        keyClick(Qt.Key_Tab)
        tryVerify(() => entry(shell, 1).activeFocus)
        verify(ring(1).visible)
        verify(!ring(0).visible)
        compare(shell.selectedIndex, 0)

        keyClick(Qt.Key_Return)
        compare(shell.selectedIndex, 1)
        waitForSwitch(shell)
        verify(entry(shell, 1).selected)
    }

    function test_returning_to_a_page_builds_it_anew() {
        const shell = openShell(1)
        const first = shell.currentPage
        shell.select(2)
        waitForSwitch(shell)
        shell.select(1)
        waitForSwitch(shell)
        compare(shell.selectedIndex, 1)
        verify(shell.currentPage !== first)
    }

    function test_a_running_language_switch_relabels_and_moves_the_sidebar_but_keeps_the_page() {
        const shell = openShell(5)
        const root = shell.Window.window
        const sidebar = findChild(shell, "sidebar")
        const page = shell.currentPage
        compare(sidebar.mapToItem(null, 0, 0).x, root.width - sidebar.width)
        compare(entry(shell, 5).text, "الإعدادات")

        AppServices.changeLocale("en")
        tryCompare(entry(shell, 5), "text", "Settings")
        const english = {
            "sidebarProductName": "Tessaloran",
            "sidebarSubtitle": "Clinic Manager",
            "sidebarMainSection": "MAIN MENU",
            "sidebarSystemSection": "SYSTEM",
            "sidebarEntry0": "Dashboard",
            "sidebarEntry1": "Patients",
            "sidebarEntry2": "Prescriptions",
            "sidebarEntry3": "Appointments",
            "sidebarEntry4": "Reports",
            "sidebarEntry6": "Backup",
            "sidebarEntry7": "About"
        }
        for (const name in english)
            compare(findChild(sidebar, name).text, english[name], name)
        tryVerify(() => sidebar.mapToItem(null, 0, 0).x === 0)
        compare(shell.selectedIndex, 5)
        verify(entry(shell, 5).selected)
        verify(!shell.switching)
        verify(shell.currentPage === page)
    }
}
