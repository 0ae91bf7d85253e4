import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// A tinted box with an icon and a wrapping text at the foot of a form; hidden while
// its text is empty.
Rectangle {
    id: notice

    property string text
    property string iconName
    property color tint

    visible: text !== ""
    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: Theme.withAlpha(tint, 0.12)
    border.width: 1
    border.color: Theme.withAlpha(tint, 0.6)

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10

        Icon {
            Layout.alignment: Qt.AlignTop
            name: notice.iconName
            size: 20
            color: notice.tint
        }

        PlainLabel {
            objectName: "noticeText"
            Layout.fillWidth: true
            text: notice.text
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Theme.mainText
            font.pixelSize: 13 * Theme.textScale
        }
    }
}
