import QtQuick
import Tessaloran.Ui
import QtQuick.Shapes

// An endless circular progress indicator: an arc that grows, shrinks and turns.
Item {
    id: spinner

    property real size: 32
    property real strokeWidth: 3
    property color color: Theme.brand
    property bool running: visible

    implicitWidth: size
    implicitHeight: size

    // Each cycle ends 250 degrees further on; turning the frame by as much hides
    // the reset of the arc.
    Item {
        id: frame

        anchors.fill: parent

        Shape {
            anchors.fill: parent
            antialiasing: true

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1600
                loops: Animation.Infinite
                running: spinner.running
            }

            ShapePath {
                strokeColor: spinner.color
                strokeWidth: spinner.strokeWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    id: arc

                    centerX: spinner.width / 2
                    centerY: spinner.height / 2
                    radiusX: (spinner.width - spinner.strokeWidth) / 2
                    radiusY: radiusX
                    startAngle: -90
                    sweepAngle: 20
                }
            }
        }
    }

    // The head runs ahead, then the tail catches up.
    SequentialAnimation {
        running: spinner.running
        loops: Animation.Infinite

        NumberAnimation { target: arc; property: "sweepAngle"; from: 20; to: 270; duration: 650; easing.type: Easing.InOutCubic }
        ParallelAnimation {
            NumberAnimation { target: arc; property: "startAngle"; from: -90; to: 160; duration: 650; easing.type: Easing.InOutCubic }
            NumberAnimation { target: arc; property: "sweepAngle"; from: 270; to: 20; duration: 650; easing.type: Easing.InOutCubic }
        }
        PropertyAction { target: arc; property: "startAngle"; value: -90 }
        ScriptAction { script: frame.rotation = (frame.rotation + 250) % 360 }
    }
}
