import QtQuick
import Tessaloran
import QtQuick.Layouts

// The frame of the settings page's edit forms: the fields in one column.
FormDialog {
    default property alias fields: fieldColumn.data

    padding: 24
    topPadding: 24

    contentItem: ColumnLayout {
        id: fieldColumn

        spacing: 14
    }
}
