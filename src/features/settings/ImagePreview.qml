import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Beside an image button: a small preview of the chosen image, or an amber note
// when its file is gone or is not an image, and a button that removes the choice.
// Shows nothing while no image is chosen.
RowLayout {
    id: preview

    required property string path
    // What the remove button says, on hover and to a screen reader: which image it removes.
    required property string removeText
    signal removeClicked

    visible: path !== ""
    spacing: 8

    ChosenImage {
        id: chosen

        path: preview.path
    }

    Rectangle {
        objectName: "previewFrame"
        visible: chosen.status === ChosenImage.Ready
        implicitWidth: 80
        implicitHeight: 48
        radius: 8
        color: Theme.imageBacking
        border.width: 1
        border.color: Theme.cardBorder

        Image {
            objectName: "previewImage"
            anchors.fill: parent
            anchors.margins: 4
            source: chosen.source
            sourceSize.height: 80
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            // The same path may hold another picture since it was last shown.
            cache: false
        }
    }

    Rectangle {
        objectName: "previewNote"
        visible: chosen.status === ChosenImage.Missing || chosen.status === ChosenImage.Unreadable
        Layout.fillWidth: true
        Layout.maximumWidth: note.implicitWidth + 20
        implicitHeight: note.implicitHeight + 12
        radius: 8
        color: Theme.withAlpha(Theme.warning, 0.14)
        border.width: 1
        border.color: Theme.withAlpha(Theme.warning, 0.6)

        RowLayout {
            id: note

            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 6

            Icon {
                name: "warning_amber"
                size: 16
                color: Theme.warning
            }

            PlainLabel {
                objectName: "previewNoteText"
                Layout.fillWidth: true
                text: chosen.status === ChosenImage.Missing ? I18n.pick("الملف غير موجود", "File not found")
                                                             : I18n.pick("الملف ليس صورة صالحة", "Not a valid image")
                wrapMode: Text.Wrap
                color: Theme.mainText
                font.pixelSize: 12 * Theme.textScale
                font.weight: 600
            }
        }
    }

    // An icon alone, so that the note keeps its room beside the image button.
    ToolButton {
        objectName: "removeButton"
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.text: preview.removeText
        ToolTip.delay: 500
        Accessible.name: ToolTip.text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: preview.removeClicked()

        contentItem: Icon {
            name: "delete_outline"
            size: 20
            color: Theme.danger
        }
    }
}
