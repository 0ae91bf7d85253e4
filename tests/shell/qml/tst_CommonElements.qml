import QtQuick
import QtTest
import Tessaloran
import TestSupport

// Objects under test live in this visible scene: a TestCase itself is invisible.
Item {
    id: scene

    width: 800
    height: 600

    TestCase {
        id: testCase

        name: "CommonElements"
        when: windowShown

        Component {
            id: panelComponent

            EmptyStatePanel {
                title: "No patients found"
                message: "Try a different search term."
            }
        }

        Component {
            id: actionComponent

            Rectangle {
                implicitWidth: 120
                implicitHeight: 40
            }
        }

        Component {
            id: hostComponent

            Item {
                anchors.fill: parent

                MessageBarHost {}
            }
        }

        Component {
            id: confirmComponent

            ConfirmDialog {
                title: "Delete Patient"
                text: "Are you sure?"
                confirmText: "Delete"
                confirmColor: Theme.danger
            }
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        Component {
            id: enteringComponent

            Rectangle {
                id: row

                width: 200
                height: 100
                opacity: 0.5

                property EntranceEffect effect: EntranceEffect {
                    target: row
                    delay: 300
                    duration: 100
                    slide: 0.5
                    easing.type: Easing.OutCubic
                }
            }
        }

        function init() {
            TestSupport.resetSettings({ "locale": "en" })
        }

        function cleanup() {
            MessageBars.dismiss()
        }

        function test_empty_state_panel_without_action_leaves_no_room_for_one() {
            const bare = createTemporaryObject(panelComponent, scene)
            const withAction = createTemporaryObject(panelComponent, scene, { action: actionComponent })
            const message = findChild(bare, "emptyStateMessage")
            compare(message.mapToItem(bare, 0, message.height).y + 40, bare.height)
            compare(withAction.implicitHeight - bare.implicitHeight, 24 + 40)
        }

        function test_message_bar_shows_the_newest_message_in_its_kind_and_then_leaves() {
            const host = createTemporaryObject(hostComponent, scene)
            const bar = findChild(host, "messageBar")
            const check = findChild(host, "messageBarCheck")
            verify(!bar.visible)

            MessageBars.showFailure("Failed to add patient: disk I/O error")
            tryCompare(bar, "opacity", 1)
            compare(bar.text, "Failed to add patient: disk I/O error")
            verify(Qt.colorEqual(bar.color, Theme.danger))
            verify(!check.visible)

            MessageBars.showSuccess("All application data deleted successfully!", 4000, true)
            compare(bar.text, "All application data deleted successfully!")
            verify(Qt.colorEqual(bar.color, Theme.success))
            verify(check.visible)

            MessageBars.showWarning("Please add at least one medicine", 150)
            compare(bar.text, "Please add at least one medicine")
            verify(Qt.colorEqual(bar.color, Theme.warning))
            verify(!check.visible)
            tryCompare(bar, "visible", false)
            verify(!MessageBars.showing)
        }

        function test_confirmation_answers_once_and_outside_counts_as_no_data() {
            return [
                { tag: "confirm button", action: "confirm", confirmed: 1, declined: 0 },
                { tag: "cancel button", action: "cancel", confirmed: 0, declined: 1 },
                { tag: "click outside", action: "outside", confirmed: 0, declined: 1 },
                { tag: "escape", action: "escape", confirmed: 0, declined: 1 }
            ]
        }

        function test_confirmation_answers_once_and_outside_counts_as_no(data) {
            const dialog = createTemporaryObject(confirmComponent, testCase)
            const confirmed = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "confirmed" })
            const declined = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "declined" })
            dialog.open()
            tryCompare(dialog, "opened", true)

            if (data.action === "confirm")
                mouseClick(findChild(dialog.footer, "confirmAccept"))
            else if (data.action === "cancel")
                mouseClick(findChild(dialog.footer, "confirmCancel"))
            else if (data.action === "outside")
                mouseClick(scene, 5, 5)
            else
                keyClick(Qt.Key_Escape)

            tryCompare(dialog, "visible", false)
            compare(confirmed.count, data.confirmed)
            compare(declined.count, data.declined)
        }

        function test_entrance_effect_fades_and_rises_after_its_delay() {
            const row = createTemporaryObject(enteringComponent, scene)
            compare(row.opacity, 0)
            compare(row.transform[0].y, 50)
            verify(row.effect.running)
            tryVerify(() => !row.effect.running)
            compare(row.transform[0].y, 0)
            // The row's own opacity is handed back once it is shown.
            compare(row.opacity, 0.5)
        }
    }
}
