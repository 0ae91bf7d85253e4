import QtQuick
import Tessaloran.Features
import QtQuick.Layouts

// The frame of the settings page's edit forms: the fields in one column.
FormDialog {
    default property alias fields: fieldColumn.data

    ColumnLayout {
        id: fieldColumn

        Layout.fillWidth: true
        spacing: 14
    }
}
