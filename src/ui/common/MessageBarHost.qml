import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// Shows the message of MessageBars as a floating bar along the bottom edge of its
// parent: green for success, amber for a warning, red for a failure, dark for a
// pointer that reports no outcome.
Item {
    id: host

    property int shownSerial: 0

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: bar.height + 32

    Rectangle {
        id: bar

        objectName: "messageBar"
        readonly property string text: MessageBars.text
        // Announced as it shows.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        readonly property color kindColor: {
            switch (MessageBars.kind) {
            case MessageBars.Warning:
                return Theme.warning
            case MessageBars.Failure:
                return Theme.danger
            case MessageBars.Info:
                return Theme.snackBarBackground
            default:
                return Theme.success
            }
        }

        x: 16
        y: 16
        width: host.width - 32
        height: content.implicitHeight + 28
        radius: 12
        color: kindColor
        opacity: 0
        visible: opacity > 0
        transform: Translate { id: lift }

        RowLayout {
            id: content

            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 14
            anchors.bottomMargin: 14
            spacing: 8

            Icon {
                objectName: "messageBarCheck"
                visible: MessageBars.checkIcon && MessageBars.kind === MessageBars.Success
                name: "check_circle"
                filled: true
                size: 20
                color: "white"
            }

            PlainLabel {
                Layout.fillWidth: true
                // Aligned explicitly, so that an English message starts at the start side
                // of the Arabic interface too.
                horizontalAlignment: Text.AlignLeft
                text: MessageBars.text
                wrapMode: Text.Wrap
                color: "white"
                font.pixelSize: 14 * Theme.textScale
            }
        }
    }

    ParallelAnimation {
        id: enter

        // A message that replaces one on display only rises; the bar stays opaque.
        NumberAnimation { target: bar; property: "opacity"; to: 1; duration: 250 }
        NumberAnimation { target: lift; property: "y"; from: 24; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }

    NumberAnimation {
        id: exit

        target: bar
        property: "opacity"
        to: 0
        duration: 200
    }

    Connections {
        target: MessageBars

        function onChanged() {
            if (!MessageBars.showing) {
                enter.stop()
                exit.start()
            } else if (MessageBars.serial !== host.shownSerial) {
                host.shownSerial = MessageBars.serial
                exit.stop()
                enter.restart()
            }
        }
    }
}
