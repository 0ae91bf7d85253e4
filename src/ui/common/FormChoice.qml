import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// A labelled drop-down of the forms with its icon at the start. It shows the option
// at `currentIndex` (-1: none, an empty selector) and reports the one the user picks;
// its first row, "None", clears the choice and is reported as -1. The values, the
// rows of the list and its rounded box follow the fields of the forms; stored texts
// keep their own character order ("AB-").
ColumnLayout {
    id: choice

    property string label
    property string iconName
    property var options: []
    property int currentIndex: -1

    signal picked(int index)

    // Fields side by side line up at the top when a message under one makes it taller.
    Layout.alignment: Qt.AlignTop
    spacing: 6

    PlainLabel {
        objectName: "fieldLabel"
        Layout.fillWidth: true
        text: choice.label
        // At the start side of the interface whatever the script of the text: some
        // form labels are written in one language only.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: Theme.secondaryText
        font.pixelSize: 13 * Theme.textScale
        font.weight: 600
    }

    ComboBox {
        id: box

        objectName: "choiceBox"
        Layout.fillWidth: true
        Accessible.name: I18n.spoken([choice.label, box.currentText])
        model: [I18n.pick("بدون", "None")].concat(choice.options)
        currentIndex: choice.currentIndex + 1
        displayText: currentIndex > 0 ? currentText : ""
        leftPadding: mirrored ? indicator.width + 8 : 46
        rightPadding: mirrored ? 46 : indicator.width + 8
        // As the text fields' own, so a choice beside a field is as high as it.
        topPadding: 13
        bottomPadding: 13
        topInset: 0
        bottomInset: 0
        font.pixelSize: 14 * Theme.textScale
        // Enter picks from the open list; with the list closed it saves the form.
        FormKeys.passesEnter: !popup.visible
        // The box then shows what the form holds, which is not always the row picked
        // ("None" can stand for a default): the binding that a pick broke comes back.
        onActivated: index => {
            choice.picked(index - 1)
            currentIndex = Qt.binding(() => choice.currentIndex + 1)
        }

        contentItem: PlainLabel {
            LayoutMirroring.enabled: false
            text: "\u2068" + box.displayText + "\u2069"
            horizontalAlignment: I18n.arabic ? Text.AlignRight : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: Theme.mainText
            font: box.font
        }

        Icon {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            name: choice.iconName
            size: 20
            color: box.activeFocus ? Theme.primary : Theme.secondaryText
        }

        background: Rectangle {
            implicitHeight: 48
            radius: 12
            color: Theme.inputFill
            border.width: box.activeFocus ? 2 : 1
            border.color: box.activeFocus ? Theme.primary : Theme.outline
        }

        delegate: ItemDelegate {
            id: row

            required property int index
            required property string modelData

            width: ListView.view ? ListView.view.width : box.width
            implicitHeight: 48
            // In line with the value in the field above.
            leftPadding: I18n.arabic ? 12 : 42
            rightPadding: I18n.arabic ? 42 : 12
            text: index === 0 ? modelData : "\u2068" + modelData + "\u2069"
            highlighted: box.highlightedIndex === index

            contentItem: PlainLabel {
                LayoutMirroring.enabled: false
                text: row.text
                horizontalAlignment: I18n.arabic ? Text.AlignRight : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: index === 0 ? Theme.secondaryText : Theme.mainText
                font.pixelSize: 14 * Theme.textScale
                font.weight: index === box.currentIndex ? 600 : 400
            }

            background: Rectangle {
                radius: 8
                color: highlighted ? Theme.withAlpha(Theme.primary, 0.12) : "transparent"
            }
        }

        popup: Popup {
            objectName: "choicePopup"
            y: box.height + 4
            width: box.width
            // Seven rows at most; the list scrolls past them.
            height: Math.min(contentItem.implicitHeight, 7 * 48) + topPadding + bottomPadding
            margins: 8
            padding: 4

            contentItem: ListView {
                implicitHeight: contentHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: box.popup.visible ? box.delegateModel : null
                currentIndex: box.highlightedIndex

                ScrollIndicator.vertical: ScrollIndicator {}
            }

            background: Item {
                SoftShadow {
                    anchors.fill: parent
                    radius: 12
                    color: Qt.rgba(0, 0, 0, 0.18)
                    blur: 12
                    offsetY: 4
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.outline
                }
            }
        }
    }
}
