import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Controls.Material

// The root of the interface: theme, language and direction for everything below
// (pages, dialogs and the message bar alike), the splash first, then the main shell.
ApplicationWindow {
    id: window

    required property bool skipSplash
    required property int initialPage

    width: 1280
    height: 800
    visible: false
    color: Theme.pageBackground
    locale: Qt.locale(I18n.code)
    // Reaches every text that sets no size of its own, popups included.
    font.pixelSize: 14 * Theme.textScale

    // Set on the window, the direction reaches its content item and the overlay that
    // holds every popup and dialog.
    LayoutMirroring.enabled: I18n.arabic
    LayoutMirroring.childrenInherit: true

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.mainText

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: window.skipSplash ? shellComponent : splashComponent

        // The shell fades in over the splash, which stays in place beneath it.
        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 500 }
        }
        replaceExit: Transition {
            PauseAnimation { duration: 500 }
        }
    }

    MessageBarHost {
        parent: Overlay.overlay
        z: 1000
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
