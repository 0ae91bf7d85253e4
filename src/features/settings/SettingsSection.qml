import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// A card of the settings page: its icon and title, an optional control at the end
// of the header row, then its rows in a column.
Rectangle {
    id: section

    property string title
    property string iconName
    property real padding: 24
    property Component trailing: null
    default property alias rows: body.data

    implicitHeight: header.implicitHeight + 20 + body.implicitHeight + 2 * padding
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.cardBorder
    radius: 16

    RowLayout {
        id: header

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: section.padding
        spacing: 10

        Icon {
            name: section.iconName
            size: 22
            color: Theme.brand
        }

        PlainLabel {
            Layout.fillWidth: true
            text: section.title
            elide: Text.ElideRight
            color: Theme.mainText
            font.pixelSize: 16 * Theme.textScale
            font.weight: 700
        }

        Loader {
            active: section.trailing !== null
            visible: active
            sourceComponent: section.trailing
        }
    }

    ColumnLayout {
        id: body

        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: section.padding
        anchors.rightMargin: section.padding
        spacing: 0
    }
}
