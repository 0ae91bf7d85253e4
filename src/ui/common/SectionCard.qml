import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// A titled card: the title at the start of its header row, an optional trailing
// control at the far end, and the body below. Body children are laid out in a
// column (use Layout.fillWidth / Layout.fillHeight on them):
//   SectionCard { title: ...; trailing: Component { ActionButton {...} }; ListView {...} }
Rectangle {
    id: card

    property string title
    property Component trailing: null
    default property alias body: bodyColumn.data

    implicitWidth: Math.max(header.implicitWidth, bodyColumn.implicitWidth) + 40
    implicitHeight: 20 + header.implicitHeight + 20 + bodyColumn.implicitHeight + 20
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.cardBorder
    radius: 16

    RowLayout {
        id: header

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        spacing: 12

        PlainLabel {
            objectName: "sectionTitle"
            Layout.fillWidth: true
            // At the start side whatever the title's script.
            horizontalAlignment: Text.AlignLeft
            text: card.title
            elide: Text.ElideRight
            color: Theme.mainText
            font.pixelSize: 16 * Theme.textScale
            font.weight: 600
        }

        Loader {
            active: card.trailing !== null
            visible: active
            sourceComponent: card.trailing
        }
    }

    ColumnLayout {
        id: bodyColumn

        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 0
    }
}
