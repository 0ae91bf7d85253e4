import QtQuick
import Tessaloran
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

        RowLayout {
            required property var modelData

            Layout.fillWidth: true
            Layout.bottomMargin: 12
            spacing: 0

            Label {
                Layout.preferredWidth: 120
                Layout.alignment: Qt.AlignTop
                text: modelData.label
                horizontalAlignment: Text.AlignLeft
                color: Theme.secondaryText
                font.pixelSize: 13
                font.weight: 500
            }

            Label {
                Layout.fillWidth: true
                text: modelData.value
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.mainText
                font.pixelSize: 14
            }
        }
    }
}
