import QtQuick
import QtQuick.Controls
import Tessaloran
import QtQuick.Controls.Material

// The root of the interface: theme, language and direction for everything below,
// the splash first, then the main shell.
ApplicationWindow {
    id: window

    required property bool skipSplash
    required property int initialPage

    width: 1280
    height: 800
    visible: false
    color: Theme.pageBackground
    locale: Qt.locale(I18n.code)

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.pageBackground
    Material.foreground: Theme.mainText

    StackView {
        id: stack

        anchors.fill: parent
        LayoutMirroring.enabled: I18n.arabic
        LayoutMirroring.childrenInherit: true
        initialItem: window.skipSplash ? shellComponent : splashComponent

        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 500 }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 }
        }
    }

    Component {
        id: splashComponent

        SplashScreen {
            onFinished: stack.replace(shellComponent)
        }
    }

    Component {
        id: shellComponent

        MainShell {
            selectedIndex: window.initialPage
        }
    }
}
