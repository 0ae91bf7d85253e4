import QtQuick
import QtQuick.Controls
import QtTest
import Tessaloran
import TestSupport

// A form's text field takes no more than its limit from the keyboard or a paste, and
// says so under the field; a longer value that a record already holds is kept whole.
TestCase {
    id: testCase

    name: "FormField"
    when: windowShown

    Component {
        id: windowComponent

        ApplicationWindow {
            id: window

            readonly property FormField field: field

            property int lines: 1
            property string given

            width: 640
            height: 400
            visible: true

            // As in the forms: the value goes in, every edit comes back to it.
            FormField {
                id: field

                width: 500
                lines: window.lines
                text: window.given
                onEdited: value => window.given = value
            }
        }
    }

    function init() {
        TestSupport.resetSettings({ "locale": "en" })
    }

    function test_a_paste_stops_at_the_limit_and_a_given_value_stays_whole_data() {
        return [
            { tag: "one line", lines: 1, limit: 200 },
            { tag: "several lines", lines: 4, limit: 2000 },
        ]
    }

    function test_a_paste_stops_at_the_limit_and_a_given_value_stays_whole(data) {
        const window = createTemporaryObject(windowComponent, testCase, { "lines": data.lines })
        const input = findChild(window.field, "fieldInput")
        const hint = findChild(window.field, "lengthLimitHint")
        verify(!hint.visible)

        input.insert(0, "Paracetamol ")
        input.insert(input.length, "x".repeat(3000))
        tryCompare(window, "given", "Paracetamol " + "x".repeat(data.limit - 12))
        compare(window.field.maximumLength, data.limit)
        tryCompare(hint, "visible", true)
        compare(hint.text, "Up to " + data.limit + " characters")

        // A record restored from elsewhere can hold more: nothing of it is cut.
        const stored = "y".repeat(data.limit + 500)
        window.given = stored
        tryCompare(input, "text", stored)
        input.insert(0, "z")
        compare(window.given, stored)
    }
}
