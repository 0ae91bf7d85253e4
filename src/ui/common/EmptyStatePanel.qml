import QtQuick
import Tessaloran.Ui
import QtQuick.Controls

// What a page shows in place of an empty list or report: an icon tile, a title, a
// message and, when given, one action (usually a button):
//   EmptyStatePanel { icon: "people"; title: ...; message: ...; action: Component { ActionButton {...} } }
Item {
    id: panel

    property string icon: "inbox"
    property string title
    property string message
    property Component action: null

    // Wide enough for the longest line; the texts wrap when the panel is given less room.
    implicitWidth: Math.max(80, titleMetrics.advanceWidth, messageMetrics.advanceWidth,
                            actionLoader.implicitWidth) + 80
    implicitHeight: column.implicitHeight + 80

    TextMetrics {
        id: titleMetrics

        font: titleLabel.font
        text: panel.title
    }

    TextMetrics {
        id: messageMetrics

        font: messageLabel.font
        text: panel.message
    }

    Column {
        id: column

        anchors.centerIn: parent
        width: Math.max(0, panel.width - 80)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            radius: 24
            color: Theme.innerTile

            Icon {
                anchors.centerIn: parent
                name: panel.icon
                size: 36
                color: Theme.faintText
            }
        }

        Item { width: 1; height: 20 }

        PlainLabel {
            id: titleLabel

            objectName: "emptyStateTitle"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.title
            color: Theme.mainText
            font.pixelSize: 18 * Theme.textScale
            font.weight: 600
        }

        Item { width: 1; height: 8 }

        PlainLabel {
            id: messageLabel

            objectName: "emptyStateMessage"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.message
            color: Theme.secondaryText
            font.pixelSize: 14 * Theme.textScale
        }

        Item {
            width: 1
            height: 24
            visible: actionLoader.active
        }

        Loader {
            id: actionLoader

            anchors.horizontalCenter: parent.horizontalCenter
            active: panel.action !== null
            visible: active
            sourceComponent: panel.action
        }
    }
}
