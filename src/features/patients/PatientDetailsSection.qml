import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// A titled list of label and value rows of the details view; hidden when it has no row.
ColumnLayout {
    id: section

    property string title
    property var rows: []

    visible: rows.length > 0
    spacing: 0

    PatientSectionTitle {
        Layout.bottomMargin: 12
        text: section.title
    }

    Repeater {
        model: section.rows

        // The label in a column of 120 (grown with the text size) at the start, the
        // value wrapping in the rest.
        Item {
            required property var modelData

            Layout.fillWidth: true
            Layout.bottomMargin: 12
            implicitHeight: Math.max(label.implicitHeight, value.implicitHeight)

            PlainLabel {
                id: label

                anchors.left: parent.left
                width: 120 * Theme.textScale
                text: modelData.label
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.secondaryText
                font.pixelSize: 13 * Theme.textScale
                font.weight: 500
            }

            PlainLabel {
                id: value

                anchors.left: label.right
                anchors.right: parent.right
                text: modelData.value
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.mainText
                font.pixelSize: 14 * Theme.textScale
            }
        }
    }
}
