import QtQuick
import QtTest
import Tessaloran
import TestSupport

TestCase {
    name: "I18n"

    Text {
        id: label
        text: I18n.pick("المرضى", "Patients")
    }

    SignalSpy {
        id: codeSpy
        target: I18n
        signalName: "codeChanged"
    }

    SignalSpy {
        id: arabicSpy
        target: I18n
        signalName: "arabicChanged"
    }

    SignalSpy {
        id: directionSpy
        target: I18n
        signalName: "directionChanged"
    }

    function init() {
        TestSupport.resetSettings({})
    }

    function test_binding_follows_a_running_language_switch() {
        compare(label.text, "المرضى")
        compare(I18n.direction, Qt.RightToLeft)
        AppServices.changeLocale("en")
        compare(label.text, "Patients")
        compare(I18n.direction, Qt.LeftToRight)
        AppServices.changeLocale("ar")
        compare(label.text, "المرضى")
    }

    function test_unknown_code_reads_as_english() {
        TestSupport.resetSettings({ "locale": "fr" })
        compare(label.text, "Patients")
        compare(I18n.direction, Qt.LeftToRight)
    }

    // Every text binding reads the language: a change of anything else must not
    // make them choose again.
    function test_a_theme_change_leaves_the_language_alone() {
        codeSpy.clear()
        arabicSpy.clear()
        directionSpy.clear()
        AppServices.changeThemeMode(AppServices.Dark)
        tryCompare(Theme, "dark", true)
        AppServices.changeThemeMode(AppServices.Light)
        tryCompare(Theme, "dark", false)
        compare(codeSpy.count, 0)
        compare(arabicSpy.count, 0)
        compare(directionSpy.count, 0)
    }

    function test_a_language_change_notifies_the_language_once() {
        codeSpy.clear()
        arabicSpy.clear()
        AppServices.changeLocale("en")
        tryCompare(I18n, "code", "en")
        compare(codeSpy.count, 1)
        compare(arabicSpy.count, 1)
        AppServices.changeLocale("fr")
        tryCompare(I18n, "code", "fr")
        compare(arabicSpy.count, 1)
    }
}
