import QtQuick
import QtQuick.Controls
import Tessaloran

Item {
    id: shell

    objectName: "mainShell"

    property int selectedIndex: 0
    property Item currentPage: pages.currentItem
    readonly property bool switching: pages.busy

    function select(index) {
        if (index === selectedIndex)
            return
        selectedIndex = index
        pages.replace(null, PlaceholderPage, { title: "Page " + index })
    }

    StackView {
        id: pages

        anchors.fill: parent
        initialItem: PlaceholderPage { title: "Page " + shell.selectedIndex }
    }
}
