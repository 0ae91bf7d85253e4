import QtQuick
import QtQuick.Controls
import QtTest
import Tessaloran
import TestSupport

// A form's drop-down keeps the row the keyboard lights in sight: its list shows seven
// rows and scrolls past them.
TestCase {
    id: testCase

    name: "FormChoice"
    when: windowShown

    Component {
        id: windowComponent

        ApplicationWindow {
            readonly property FormChoice choice: choice

            width: 640
            height: 760
            visible: true

            FormChoice {
                id: choice

                width: 320
                label: "Blood type"
                iconName: "bloodtype"
                options: ["A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-"]
            }
        }
    }

    function init() {
        failOnWarning(/./)
    }

    // Down to the last row and back up to the first, the lit row in the list's visible
    // part after every key.
    function test_the_lit_row_stays_in_the_open_list() {
        TestSupport.resetSettings({ "locale": "en" })
        const window = createTemporaryObject(windowComponent, testCase)
        waitForRendering(window.contentItem)
        const box = findChild(window.choice, "choiceBox")
        mouseClick(box)
        const popup = box.popup
        tryVerify(() => popup.opened)
        const list = popup.contentItem
        // Fewer rows are in sight than the list holds.
        tryVerify(() => list.count === box.count && list.height > 0)
        verify(list.contentHeight > list.height)

        const shows = index => {
            const row = list.itemAtIndex(index)
            return row !== null && row.highlighted && row.y >= list.contentY
                && row.y + row.height <= list.contentY + list.height
        }
        for (let index = box.highlightedIndex + 1; index < box.count; ++index) {
            keyClick(Qt.Key_Down)
            compare(box.highlightedIndex, index)
            tryVerify(() => shows(index), 5000, "row " + index + " in sight")
        }
        for (let index = box.count - 2; index >= 0; --index) {
            keyClick(Qt.Key_Up)
            compare(box.highlightedIndex, index)
            tryVerify(() => shows(index), 5000, "row " + index + " in sight")
        }
    }
}
