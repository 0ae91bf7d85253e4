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

    // One page per sidebar entry, in entry order.
    readonly property list<Component> pages: [
        dashboardPage, patientsPage, prescriptionsPage, appointmentsPage,
        reportsPage, settingsPage, backupPage, aboutPage
    ]

    function select(index) {
        if (index === selectedIndex)
            return
        selectedIndex = index
        pageArea.replace(pages[index])
    }

    objectName: "mainShell"

    // A page whose records cannot be read points the user to the backup page.
    Connections {
        target: shell.currentPage
        ignoreUnknownSignals: true

        function onBackupRequested() {
            shell.select(6) // the backup page, in the order of `pages`
        }
    }

    Component {
        id: dashboardPage

        DashboardScreen {}
    }
    Component {
        id: patientsPage

        PatientsScreen {}
    }
    Component {
        id: prescriptionsPage

        PrescriptionsScreen {}
    }
    Component {
        id: appointmentsPage

        AppointmentsScreen {}
    }
    Component {
        id: reportsPage

        ReportsScreen {}
    }
    Component {
        id: settingsPage

        SettingsScreen {}
    }
    Component {
        id: backupPage

        BackupScreen {}
    }
    Component {
        id: aboutPage

        AboutScreen {}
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
            initialItem: shell.pages[shell.selectedIndex]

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
