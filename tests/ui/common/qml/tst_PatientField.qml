import QtQuick
import QtQuick.Controls
import QtTest
import Tessaloran
import TestSupport

// The patient field of the forms in a dialog that Escape closes, as the forms are,
// with two patients in the register.
TestCase {
    id: testCase

    name: "PatientField"
    when: windowShown

    Component {
        id: windowComponent

        ApplicationWindow {
            id: window

            // Where the field stands in the dialog.
            property real fieldTop: 0
            property string chosenLabel
            readonly property Dialog dialog: dialog
            readonly property PatientField field: field
            readonly property TextField nextField: nextField

            width: 640
            height: 480
            visible: true

            Dialog {
                id: dialog

                width: window.width
                height: window.height
                padding: 0
                modal: true
                visible: true
                closePolicy: Popup.CloseOnEscape
                focus: true

                Item {
                    anchors.fill: parent

                    PatientField {
                        id: field

                        y: window.fieldTop
                        width: 400
                        label: "Patient"
                        onChosen: (id, name, label) => window.chosenLabel = label
                    }

                    TextField {
                        id: nextField

                        y: 0
                        x: 420
                        width: 200
                    }
                }
            }
        }
    }

    function init() {
        TestSupport.resetSettings({ "locale": "en" })
        TestSupport.clearClinicRecords()
        TestSupport.addPatient({ "name": "Ali Hassan", "phone": "0100 555 1234" })
        TestSupport.addPatient({ "name": "Sara Adel" })
    }

    // A window whose field has the keyboard and its list open on both patients.
    function openList(fieldTop) {
        const window = createTemporaryObject(windowComponent, testCase, { "fieldTop": fieldTop })
        tryVerify(() => window.dialog.opened)
        const input = findChild(window.field, "patientInput")
        input.forceActiveFocus()
        tryVerify(() => window.field.suggestions.loaded && window.field.suggestions.count === 2)
        keyClick(Qt.Key_Down)
        tryVerify(() => window.field.listOpen)
        return window
    }

    function test_arrows_move_in_the_list_and_enter_chooses() {
        const window = openList(0)
        const list = findChild(window.field, "patientList")
        compare(list.currentIndex, 0)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, 0)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !window.field.listOpen)
        compare(window.chosenLabel, window.field.suggestions.labelAt(1))
        compare(findChild(window.field, "patientInput").text, window.chosenLabel)
        verify(window.dialog.opened)
    }

    function test_escape_closes_the_list_and_a_second_escape_the_dialog() {
        const window = openList(0)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !window.field.listOpen)
        verify(window.dialog.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !window.dialog.visible)
    }

    function test_the_list_closes_when_the_keyboard_leaves_the_field() {
        const window = openList(0)
        keyClick(Qt.Key_Tab)
        tryVerify(() => window.nextField.activeFocus)
        tryVerify(() => !window.field.listOpen)
    }

    // Low in the window the list gets the room left below the field rather than
    // covering the field it belongs to.
    function test_a_field_low_in_the_window_keeps_its_list_below_it() {
        const window = openList(300)
        const popup = findChild(window.field, "patientPopup")
        const input = findChild(window.field, "patientInput")
        tryVerify(() => popup.opened)
        const listTop = popup.background.mapToItem(null, 0, 0).y
        const fieldBottom = input.mapToItem(null, 0, input.height).y
        verify(listTop >= fieldBottom, listTop + " above " + fieldBottom)
        verify(listTop + popup.height <= window.height, listTop + popup.height)
    }
}
