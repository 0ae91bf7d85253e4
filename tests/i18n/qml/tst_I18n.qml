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
}
