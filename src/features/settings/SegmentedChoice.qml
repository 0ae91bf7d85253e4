import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// A row of segments with exactly one selected; the selected one is tinted and shows
// a check mark in place of its icon. `options`: [{ value, label, icon }].
Rectangle {
    id: choice

    property var options: []
    property var selectedValue

    signal chosen(var value)

    implicitHeight: 40
    implicitWidth: segments.implicitWidth
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: Theme.outline

    RowLayout {
        id: segments

        anchors.fill: parent
        spacing: 0

        Repeater {
            model: choice.options

            AbstractButton {
                id: segment

                required property var modelData
                required property int index
                readonly property bool selected: modelData.value === choice.selectedValue

                objectName: "segment_" + modelData.value
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                checkable: false
                checked: selected
                text: modelData.label
                hoverEnabled: true
                onClicked: {
                    if (!selected)
                        choice.chosen(modelData.value)
                }

                HoverHandler { cursorShape: Qt.PointingHandCursor }

                contentItem: Item {
                    implicitWidth: row.implicitWidth + 24
                    implicitHeight: row.implicitHeight

                    Row {
                        id: row

                        anchors.centerIn: parent
                        spacing: 8

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: segment.selected ? "check" : segment.modelData.icon
                            size: 18
                            color: segment.selected ? Theme.primary : Theme.secondaryText
                        }

                        PlainLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.text
                            color: Theme.mainText
                            font.pixelSize: 14 * Theme.textScale
                            font.weight: segment.selected ? 600 : 500
                        }
                    }
                }

                // The outer ends of the first and the last segment follow the rounded outline.
                background: Item {
                    id: ends

                    readonly property bool first: segment.index === 0
                    readonly property bool last: segment.index === choice.options.length - 1

                    Item {
                        id: tint

                        anchors.fill: parent
                        anchors.margins: 1
                        opacity: segment.selected ? 1 : segment.pressed ? 0.12 : segment.hovered ? 0.06 : 0

                        readonly property color fill: segment.selected ? Theme.primaryContainer : Theme.primary

                        Rectangle {
                            anchors.fill: parent
                            radius: ends.first || ends.last ? height / 2 : 0
                            color: tint.fill
                        }

                        Rectangle {
                            visible: ends.first !== ends.last
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            anchors.left: ends.first ? tint.horizontalCenter : tint.left
                            anchors.right: ends.first ? tint.right : tint.horizontalCenter
                            color: tint.fill
                        }
                    }

                    // The divider before every segment but the first.
                    Rectangle {
                        visible: !ends.first
                        anchors.left: parent.left
                        width: 1
                        height: parent.height
                        color: Theme.outline
                    }
                }
            }
        }
    }
}
