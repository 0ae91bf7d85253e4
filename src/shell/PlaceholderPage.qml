import QtQuick
import QtQuick.Controls
import Tessaloran

Item {
    property string title
    readonly property bool ready: true

    Label {
        anchors.centerIn: parent
        text: parent.title
        font.pixelSize: 26
    }
}
