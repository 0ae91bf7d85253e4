import QtQuick
import Tessaloran.Ui
// Brings `target` in when it is first shown: after `delay` it fades from transparent
// to opaque over `duration` (linearly); with `slide` > 0 it also rises from `slide`
// times its own height below its place, along `easing` (linear unless set). The
// target keeps no transform of its own. List rows pass delay = position × step:
//   Rectangle { id: row; EntranceEffect { target: row; delay: index * 30 } }
//   StatCard { id: card; EntranceEffect { target: card; duration: 500; delay: index * 100
//                                         slide: 0.15; easing.type: Easing.OutCubic } }
QtObject {
    id: effect

    required property Item target
    property int duration: 300
    property int delay: 0
    property real slide: 0
    property alias easing: riseAnimation.easing
    readonly property bool running: animation.running

    property real fade: 0
    property real rise: 0

    readonly property Translate shift: Translate {
        y: effect.slide * effect.target.height * (1 - effect.rise)
    }

    // Hands the target's opacity back once it is fully shown.
    readonly property Binding opacityBinding: Binding {
        target: effect.target
        property: "opacity"
        value: effect.fade
        when: effect.fade < 1
        restoreMode: Binding.RestoreBindingOrValue
    }

    readonly property SequentialAnimation animation: SequentialAnimation {
        PauseAnimation { duration: effect.delay }
        ParallelAnimation {
            NumberAnimation { target: effect; property: "fade"; from: 0; to: 1; duration: effect.duration }
            NumberAnimation {
                id: riseAnimation

                target: effect
                property: "rise"
                from: 0
                to: 1
                duration: effect.duration
            }
        }
    }

    Component.onCompleted: {
        target.transform = [shift]
        animation.start()
    }
}
