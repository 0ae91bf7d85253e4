import QtQuick
import QtQuick.Controls
import Tessaloran

Rectangle {
    id: splash

    signal finished

    color: Theme.navigationBackground

    Label {
        anchors.centerIn: parent
        text: I18n.pick("تيسالوران", "Tessaloran")
        color: "white"
        font.pixelSize: 32
        font.weight: 800
    }

    Timer {
        interval: 1200
        running: true
        onTriggered: splash.finished()
    }
}
