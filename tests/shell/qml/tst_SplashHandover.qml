import QtQuick
import QtTest
import Tessaloran
import TestSupport

TestCase {
    id: testCase

    name: "SplashHandover"

    Component {
        id: rootComponent

        Main {
            skipSplash: false
            initialPage: 0
        }
    }

    function openRoot() {
        const root = createTemporaryObject(rootComponent, testCase)
        root.visible = true
        return root
    }

    function test_splash_greets_and_hands_over_to_the_shell() {
        TestSupport.resetSettings({ "locale": "en" })
        const root = openRoot()
        const status = findChild(root.contentItem, "splashStatus")
        verify(status)
        compare(status.text, "Initializing...")
        verify(!findChild(root.contentItem, "mainShell"))

        tryCompare(status, "text", "Welcome!", 3000)
        tryVerify(() => {
            const shell = findChild(root.contentItem, "mainShell")
            return shell && shell.opacity === 1 && !findChild(root.contentItem, "splash")
        }, 5000)
        const shell = findChild(root.contentItem, "mainShell")
        compare(shell.selectedIndex, 0)
        tryVerify(() => shell.currentPage.ready)
    }

    function test_status_chosen_at_creation_keeps_its_language() {
        TestSupport.resetSettings({ "locale": "ar" })
        const root = openRoot()
        const status = findChild(root.contentItem, "splashStatus")
        AppServices.changeLocale("en")
        tryVerify(() => !I18n.arabic)
        compare(status.text, "جارٍ التهيئة...")
        tryCompare(status, "text", "Welcome!", 3000)
    }
}
