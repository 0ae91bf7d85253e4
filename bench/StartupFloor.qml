import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    title: "Start-up floor"

    Label {
        anchors.centerIn: parent
        text: "Tessaloran"
        font.pixelSize: 32
    }
}
