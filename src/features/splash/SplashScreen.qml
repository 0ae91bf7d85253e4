import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// The first screen: the emblem and the product name come in, the status line
// greets the user, and after 1.2 s the screen asks to be replaced by the main shell.
Rectangle {
    id: splash

    signal finished

    // Chosen when the screen is created and kept, not re-chosen by a language change.
    property string statusText
    property real fade: 0
    property real grow: 0.8

    objectName: "splash"
    color: Theme.navigationBackground
    Component.onCompleted: statusText = I18n.pick("جارٍ التهيئة...", "Initializing...")

    Column {
        anchors.centerIn: parent
        opacity: splash.fade
        scale: splash.grow

        EmblemTile {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 100
            shadowOpacity: 0.4
            shadowBlur: 32
            shadowOffsetY: 8
        }

        Item { width: 1; height: 28 }

        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: I18n.pick("تيسالوران", "Tessaloran")
            color: "white"
            font.pixelSize: 32 * Theme.textScale
            font.weight: 800
            // Spacing would pull the joined Arabic letters apart.
            font.letterSpacing: I18n.arabic ? 0 : 1.5
        }

        Item { width: 1; height: 8 }

        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: I18n.pick("إدارة العيادات الطبية", "Medical Clinic Management")
            color: Theme.faintText
            font.pixelSize: 14 * Theme.textScale
            font.letterSpacing: I18n.arabic ? 0 : 0.5
        }

        Item { width: 1; height: 48 }

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 32
            strokeWidth: 3
            color: Theme.withAlpha(Theme.brand, 0.8)
        }

        Item { width: 1; height: 16 }

        // The old status fades out while the new one fades in.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(shownStatus.implicitWidth, leavingStatus.implicitWidth)
            height: shownStatus.implicitHeight

            PlainLabel {
                id: leavingStatus

                anchors.horizontalCenter: parent.horizontalCenter
                opacity: 0
                color: Theme.faintText
                font.pixelSize: 13 * Theme.textScale
            }

            PlainLabel {
                id: shownStatus

                objectName: "splashStatus"
                anchors.horizontalCenter: parent.horizontalCenter
                text: splash.statusText
                color: Theme.faintText
                font.pixelSize: 13 * Theme.textScale
                onTextChanged: {
                    if (statusSwap.previous !== "") {
                        leavingStatus.text = statusSwap.previous
                        statusSwap.restart()
                    }
                    statusSwap.previous = shownStatus.text
                }
            }

            ParallelAnimation {
                id: statusSwap

                property string previous

                NumberAnimation { target: leavingStatus; property: "opacity"; from: 1; to: 0; duration: 300 }
                NumberAnimation { target: shownStatus; property: "opacity"; from: 0; to: 1; duration: 300 }
            }
        }

        Item { width: 1; height: 60 }

        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "بدعم من " + BuildInfo.developerName
            color: Qt.rgba(1, 1, 1, 0.3)
            font.pixelSize: 11 * Theme.textScale
        }
    }

    // The entrance: 1200 ms, the fade along an ease-out cubic and the growth along an
    // ease-out-back curve that overshoots briefly.
    ParallelAnimation {
        running: true

        NumberAnimation {
            target: splash
            property: "fade"
            from: 0
            to: 1
            duration: 1200
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1, 1]
        }
        NumberAnimation {
            target: splash
            property: "grow"
            from: 0.8
            to: 1
            duration: 1200
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.175, 0.885, 0.32, 1.275, 1, 1]
        }
    }

    SequentialAnimation {
        running: true

        PauseAnimation { duration: 800 }
        // Chosen now, in the language of this moment.
        ScriptAction { script: splash.statusText = I18n.pick("أهلاً وسهلاً!", "Welcome!") }
        PauseAnimation { duration: 400 }
        ScriptAction { script: splash.finished() }
    }
}
