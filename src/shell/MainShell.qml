import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// The window's content after the splash: the sidebar on the start side and the page
// area. Every selection builds its page anew; the old page fades and slides out
// while the new one comes in.
Item {
    id: shell

    property int selectedIndex: 0
    readonly property Item currentPage: pageArea.currentItem
    readonly property bool switching: pageArea.busy

    // `page` is a value of Pages.Page.
    function select(page) {
        if (page === selectedIndex)
            return
        selectedIndex = page
        pageArea.replace(Pages.screen(page))
    }

    objectName: "mainShell"

    // A page whose records cannot be read points the user to the backup page.
    Connections {
        target: shell.currentPage
        ignoreUnknownSignals: true

        function onBackupRequested() {
            shell.select(Pages.Backup)
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Sidebar {
            Layout.fillHeight: true
            Layout.preferredWidth: 240
            selectedIndex: shell.selectedIndex
            onEntryClicked: index => shell.select(index)
        }

        StackView {
            id: pageArea

            // The incoming page rises from transparent and from 2 % of its width to
            // the right (in both directions of writing) with an ease-out cubic; the
            // outgoing page runs the same way back with an ease-in cubic.
            readonly property var easeOut: [0.215, 0.61, 0.355, 1.0, 1, 1]
            // The ease-in cubic (0.55, 0.055, 0.675, 0.19) played backwards.
            readonly property var easeInBackwards: [0.325, 0.81, 0.45, 0.945, 1, 1]

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            initialItem: Pages.screen(shell.selectedIndex)

            replaceEnter: Transition {
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 300
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: pageArea.easeOut
                }
                NumberAnimation {
                    property: "x"
                    from: pageArea.width * 0.02
                    to: 0
                    duration: 300
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: pageArea.easeOut
                }
            }

            replaceExit: Transition {
                NumberAnimation {
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: 300
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: pageArea.easeInBackwards
                }
                NumberAnimation {
                    property: "x"
                    from: 0
                    to: pageArea.width * 0.02
                    duration: 300
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: pageArea.easeInBackwards
                }
            }
        }
    }
}
